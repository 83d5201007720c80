#pragma once

// Base64 with the standard alphabet and "=" padding, no line breaks. Decoding is strict: it
// accepts only what encoding produces.

#include <stdexcept>
#include <string>
#include <string_view>

namespace trainer {

class Base64Error : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

std::string base64Encode(std::string_view bytes);

// Throws Base64Error for a length that is not a multiple of 4, a character outside the
// alphabet (white space and line breaks included), "=" anywhere but the last one or two places,
// or padding bits that are not zero.
std::string base64Decode(std::string_view text);

}  // namespace trainer
