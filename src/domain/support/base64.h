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

// Decodes a Base64 text handed over in parts of any length, as strictly as base64Decode: the
// bytes of each group of four come out as soon as the group is known not to be the last, which
// alone may be padded. Faults are named in reading order, with their position in the whole
// text; the length is checked when the text ends.
class Base64PartDecoder {
public:
    // Appends the bytes that the text so far decodes to, but for its last group.
    void decode(std::string_view part, std::string& bytes);
    // Appends the bytes of the last group. Throws Base64Error as base64Decode does.
    void finish(std::string& bytes);

private:
    std::string m_held;        // the last group, whole or not yet
    std::size_t m_offset = 0;  // of m_held in the whole text
};

}  // namespace trainer
