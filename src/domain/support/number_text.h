#pragma once

// Numbers written as text in data files: which texts count as a number, and the standard text
// form in which a number is written back.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace trainer {

using Number = std::variant<std::int64_t, double>;

// The number that the whole text spells, or none. Accepted: an optional sign followed by decimal
// digits or by "0x" and hexadecimal digits (an integer when it fits 64 bits), or by a decimal
// number with an optional fraction and exponent (1.50, .5, 2., 1e3). No blanks, no "NaN" or
// "Infinity", and nothing that overflows to an infinity.
std::optional<Number> parseNumberText(std::string_view text);

// The integer that the whole text spells as an optional sign and decimal digits, or none: no
// blanks, fraction, exponent or hexadecimal, and it must fit 64 bits.
std::optional<std::int64_t> parseDecimalInteger(std::string_view text);

// Integers in decimal digits. Real numbers in the shortest form that reads back exactly, with at
// least one digit after the point: plain notation from 1e-6 up to below 1e21 (1.5, 2.0, 0.001,
// 100000000000000000000.0), exponent notation outside it (1e+21, 1.5e-7).
std::string numberText(const Number& number);

}  // namespace trainer
