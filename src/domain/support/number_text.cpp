/*
 * Recognises number text and writes numbers back in one standard form. parseNumberText screens the
 * first character, splits off the sign and sends the rest to the hexadecimal or the decimal path.
 * The decimal path checks its own syntax before from_chars converts it, trying an integer first
 * and a double after. numberText writes integers with to_string and reals through realText, which
 * rebuilds the shortest round-trip digits from the scientific form.
 */
#include "domain/support/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace trainer {
namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isHexDigit(char c) {
    return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// The digits are checked here because from_chars would stop at the first non-hex character and
// accept only a prefix; "0x" with no digits declines.
std::optional<Number> parseHex(std::string_view digits, bool negative) {
    if (digits.empty()) {
        return std::nullopt;
    }
    for (char c : digits) {
        if (!isHexDigit(c)) {
            return std::nullopt;
        }
    }
    std::uint64_t magnitude = 0;
    const auto result =
        std::from_chars(digits.data(), digits.data() + digits.size(), magnitude, 16);
    // The limit is 2^63 for a negative value and 2^63 - 1 otherwise, so "-0x8000000000000000"
    // gives the smallest int64 while "0x8000000000000000" declines.
    const std::uint64_t limit = negative ? std::uint64_t{1} << 63 : (std::uint64_t{1} << 63) - 1;
    if (result.ec != std::errc() || magnitude > limit) {
        return std::nullopt;
    }
    // Two's complement negation keeps -2^63 representable.
    return static_cast<std::int64_t>(negative ? ~magnitude + 1 : magnitude);
}

// Digits, an optional fraction and an optional exponent, with at least one mantissa digit.
bool isDecimalSyntax(std::string_view text, bool& isInteger) {
    std::size_t position = 0;
    std::size_t mantissaDigits = 0;
    while (position < text.size() && isDigit(text[position])) {
        ++position;
        ++mantissaDigits;
    }
    isInteger = true;
    if (position < text.size() && text[position] == '.') {
        isInteger = false;
        ++position;
        while (position < text.size() && isDigit(text[position])) {
            ++position;
            ++mantissaDigits;
        }
    }
    // Digits on either side of the point both count, so ".5" and "2." pass while "." alone or "e5"
    // fails.
    if (mantissaDigits == 0) {
        return false;
    }
    if (position < text.size() && (text[position] == 'e' || text[position] == 'E')) {
        isInteger = false;
        ++position;
        if (position < text.size() && (text[position] == '+' || text[position] == '-')) {
            ++position;
        }
        const std::size_t exponentStart = position;
        while (position < text.size() && isDigit(text[position])) {
            ++position;
        }
        // An exponent marker needs at least one digit after its optional sign, so "1e" and "1e+"
        // fail.
        if (position == exponentStart) {
            return false;
        }
    }
    return position == text.size();
}

std::optional<Number> parseDecimal(std::string_view text, std::string_view unsignedPart) {
    bool isInteger = false;
    if (!isDecimalSyntax(unsignedPart, isInteger)) {
        return std::nullopt;
    }
    // from_chars accepts a leading minus but no plus.
    const std::string_view parsed = text.front() == '+' ? text.substr(1) : text;
    // An integer text that overflows int64 falls through to the double parse, so
    // "99999999999999999999" becomes a real number rather than none.
    if (isInteger) {
        std::int64_t value = 0;
        const auto result = std::from_chars(parsed.data(), parsed.data() + parsed.size(), value);
        if (result.ec == std::errc()) {
            return value;
        }
    }
    double value = 0;
    const auto result = std::from_chars(parsed.data(), parsed.data() + parsed.size(), value);
    // An overflow such as "1e400" yields none.
    if (result.ec != std::errc() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::string realText(double value) {
    // signbit keeps the sign of negative zero, so -0.0 is written "-0.0".
    const bool negative = std::signbit(value);
    // The shortest round-trip digits and the decimal exponent, from the scientific form.
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                      std::chars_format::scientific);
    const std::string_view scientific(buffer, result.ptr);
    const std::size_t exponentAt = scientific.find('e');
    // Dropping the point from the scientific mantissa leaves the significant digits, and pointAt
    // tells how many of them come before the decimal point.
    std::string digits;
    for (char c : scientific.substr(0, exponentAt)) {
        if (c != '.') {
            digits += c;
        }
    }
    // atoi reads the exponent's sign and leading zeros, so "e-07" gives -7 and "e+02" gives 2.
    const int exponent = std::atoi(std::string(scientific.substr(exponentAt + 1)).c_str());
    const int digitCount = static_cast<int>(digits.size());
    const int pointAt = exponent + 1;  // digits before the decimal point

    std::string text = negative ? "-" : "";
    // Traced: 150 (digits "15", pointAt 3) pads to "150.0"; 1.5 (pointAt 1) gives "1.5"; 0.001
    // (digits "1", pointAt -2) gives "0.001"; 1e21 (pointAt 22) and 1e-7 (pointAt -6) take the
    // exponent form.
    if (digitCount <= pointAt && pointAt <= 21) {
        text += digits + std::string(pointAt - digitCount, '0') + ".0";
    } else if (0 < pointAt && pointAt <= 21) {
        text += digits.substr(0, pointAt) + "." + digits.substr(pointAt);
    } else if (-6 < pointAt && pointAt <= 0) {
        text += "0." + std::string(-pointAt, '0') + digits;
    } else {
        text += digits.substr(0, 1);
        if (digitCount > 1) {
            text += "." + digits.substr(1);
        }
        text += (exponent < 0 ? "e-" : "e+") + std::to_string(std::abs(exponent));
    }
    return text;
}

}  // namespace

std::optional<Number> parseNumberText(std::string_view text) {
    // Most texts that are no number say so at their first character.
    if (text.empty() || !(isDigit(text.front()) || text.front() == '+' || text.front() == '-' ||
                          text.front() == '.')) {
        return std::nullopt;
    }
    // A second sign, as in "+-1", fails in the decimal syntax check, because the unsigned part
    // must begin with a digit or a point.
    const bool hasSign = text.front() == '+' || text.front() == '-';
    const std::string_view unsignedPart = text.substr(hasSign ? 1 : 0);
    if (unsignedPart.starts_with("0x") || unsignedPart.starts_with("0X")) {
        return parseHex(unsignedPart.substr(2), text.front() == '-');
    }
    return parseDecimal(text, unsignedPart);
}

std::optional<std::int64_t> parseDecimalInteger(std::string_view text) {
    const bool hasSign = !text.empty() && (text.front() == '+' || text.front() == '-');
    const std::string_view digits = text.substr(hasSign ? 1 : 0);
    // An empty text or a lone sign declines here, so text.front() below is reached only for a
    // non-empty text.
    if (digits.empty()) {
        return std::nullopt;
    }
    for (char c : digits) {
        if (!isDigit(c)) {
            return std::nullopt;
        }
    }
    // from_chars accepts a leading minus but no plus.
    const std::string_view parsed = text.front() == '+' ? digits : text;
    std::int64_t value = 0;
    const auto result = std::from_chars(parsed.data(), parsed.data() + parsed.size(), value);
    // A value beyond the int64 range declines here, whereas parseDecimal would turn it into a real
    // number.
    if (result.ec != std::errc()) {
        return std::nullopt;
    }
    return value;
}

std::string numberText(const Number& number) {
    // The variant's alternative decides the form: the int64 2 writes "2", while the double 2.0
    // writes "2.0".
    if (const auto* integer = std::get_if<std::int64_t>(&number)) {
        return std::to_string(*integer);
    }
    return realText(std::get<double>(number));
}

}  // namespace trainer
