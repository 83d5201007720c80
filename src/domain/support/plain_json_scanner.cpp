/*
 * A cursor over the text reads one token per call and throws Declined on anything outside the
 * plain form. Each reader skips JSON white space first. The caller drives the grammar by calling
 * expect, take, string, boolean, integer or number in the order the document's structure needs,
 * then end. Numbers pass numberToken's grammar check before from_chars converts them.
 */
#include "domain/support/plain_json_scanner.h"

#include <charconv>
#include <cmath>

namespace trainer {
namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// An integer of at most 18 digits fits 64 bits whatever its digits.
constexpr std::size_t kSafeDigits = 18;

}  // namespace

void PlainJsonScanner::expect(char c) {
    if (!take(c)) {
        throw Declined{};
    }
}

bool PlainJsonScanner::take(char c) {
    skipWhiteSpace();
    // On a mismatch take consumes nothing, so the caller may try another character at the same
    // place.
    if (m_position < m_text.size() && m_text[m_position] == c) {
        ++m_position;
        return true;
    }
    return false;
}

std::string_view PlainJsonScanner::string() {
    expect('"');
    const std::size_t start = m_position;
    for (; m_position < m_text.size(); ++m_position) {
        const char c = m_text[m_position];
        if (c == '"') {
            // The view points into the scanned text and lives only as long as that text; the
            // post-increment consumes the closing quote.
            return m_text.substr(start, m_position++ - start);
        }
        const auto byte = static_cast<unsigned char>(c);
        // Control characters, bytes from 0x7F up (every non-ASCII UTF-8 byte among them) and any
        // backslash decline, so no escape ever needs decoding; an unclosed string declines after
        // the loop.
        if (byte < 0x20 || byte > 0x7E || c == '\\') {
            break;
        }
    }
    throw Declined{};
}

bool PlainJsonScanner::boolean() {
    skipWhiteSpace();
    for (const std::string_view word : {std::string_view("true"), std::string_view("false")}) {
        // substr clamps at the end of the text, so a truncated "tru" compares unequal and
        // declines; a length of four tells true from false.
        if (m_text.substr(m_position, word.size()) == word) {
            m_position += word.size();
            return word.size() == 4;
        }
    }
    throw Declined{};
}

int PlainJsonScanner::integer() {
    bool integral = false;
    const std::string_view token = numberToken(integral);
    int value = 0;
    const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
    // Values beyond int, such as "3000000000", decline, and so do "1.0" and "1e2" because they are
    // not integral.
    if (!integral || error != std::errc() || end != token.data() + token.size()) {
        throw Declined{};
    }
    return value;
}

double PlainJsonScanner::number() {
    bool integral = false;
    const std::string_view token = numberToken(integral);
    const char* const last = token.data() + token.size();
    if (integral) {
        // The generic parser keeps an integer as one and converts it; "-0" is the integer 0.
        std::int64_t value = 0;
        const auto [end, error] = std::from_chars(token.data(), last, value);
        // The length test counts a minus sign too, so "-999999999999999999" (19 characters)
        // declines although it fits int64.
        if (error != std::errc() || end != last || token.size() > kSafeDigits) {
            throw Declined{};
        }
        return static_cast<double>(value);
    }
    // Correctly rounded, as the generic parser's strtod. Out of range declines: the generic
    // parser fails on an overflow, and what it makes of an underflow is left to it.
    double value = 0.0;
    const auto [end, error] = std::from_chars(token.data(), last, value);
    if (error != std::errc() || end != last || !std::isfinite(value)) {
        throw Declined{};
    }
    return value;
}

void PlainJsonScanner::end() {
    skipWhiteSpace();
    if (m_position != m_text.size()) {
        throw Declined{};
    }
}

void PlainJsonScanner::skipWhiteSpace() {
    while (m_position < m_text.size()) {
        const char c = m_text[m_position];
        if (c != ' ' && c != '\t' && c != '\n' && c != '\r') {
            return;
        }
        ++m_position;
    }
}

// -?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?
std::string_view PlainJsonScanner::numberToken(bool& integral) {
    skipWhiteSpace();
    const std::size_t start = m_position;
    // Past the end, at returns a NUL, which matches no digit or marker, so the checks below need
    // no separate bounds tests.
    const auto at = [this](std::size_t position) {
        return position < m_text.size() ? m_text[position] : '\0';
    };
    const auto digits = [&](std::size_t& position) {
        const std::size_t first = position;
        while (isDigit(at(position))) {
            ++position;
        }
        return position - first;
    };
    std::size_t position = start;
    if (at(position) == '-') {
        ++position;
    }
    const bool leadingZero = at(position) == '0';
    const std::size_t wholeDigits = digits(position);
    // A leading zero must stand alone, so "0" and "0.5" pass while "01" declines; a minus with no
    // digit after it declines.
    if (wholeDigits == 0 || (leadingZero && wholeDigits > 1)) {
        throw Declined{};
    }
    integral = true;
    if (at(position) == '.') {
        ++position;
        integral = false;
        if (digits(position) == 0) {
            throw Declined{};
        }
    }
    if (at(position) == 'e' || at(position) == 'E') {
        ++position;
        integral = false;
        if (at(position) == '+' || at(position) == '-') {
            ++position;
        }
        if (digits(position) == 0) {
            throw Declined{};
        }
    }
    // The position moves only after the whole token has passed, so a declined number leaves the
    // cursor at its first character.
    m_position = position;
    return m_text.substr(start, position - start);
}

}  // namespace trainer
