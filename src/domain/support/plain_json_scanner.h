#pragma once

// Reads JSON text of the plain form that this program's writers give large files: strings of
// printable ASCII without escapes, numbers as written, no null. Whatever else it meets it
// declines (throws Declined), so that the caller can hand that text to the generic parser, which
// reads it, or fails on it, as it always has. What it takes, it reads as the generic parser does.

#include <cstdint>
#include <string_view>

namespace trainer {

class PlainJsonScanner {
public:
    // The text is not of the plain form, or not JSON at all.
    struct Declined {};

    explicit PlainJsonScanner(std::string_view text) : m_text(text) {}

    // The character, after any white space; declines another.
    void expect(char c);
    // Takes the character when it comes next after any white space.
    bool take(char c);
    // A string of the plain form, without its quotes.
    std::string_view string();
    bool boolean();
    // An integer written without fraction or exponent, within the range of int.
    int integer();
    // Any number, as the generic parser gives it as a double.
    double number();
    // Only white space is left.
    void end();

private:
    void skipWhiteSpace();
    // The characters of a number, checked against the JSON grammar.
    std::string_view numberToken(bool& integral);

    std::string_view m_text;
    std::size_t m_position = 0;
};

}  // namespace trainer
