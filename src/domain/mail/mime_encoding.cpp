/*
 * Encodes the parts of a mail that cannot go out as they are. Header values always lose CR and LF
 * first. A value that is not printable ASCII, contains "=?" or runs past 60 bytes becomes base64
 * encoded words, joined by folding CR LF plus a blank. Other display names are quoted when they
 * hold specials. The body is line ends made CR LF, then base64 broken into 76-character lines.
 */
#include "domain/mail/mime_encoding.h"

#include "domain/support/base64.h"
#include "domain/support/utf8.h"

namespace trainer::mime {
namespace {

// Bytes of text per encoded word: 48 base64 characters, so a word is 60 characters long and
// "Reply-To: " plus one word stays within 76.
constexpr std::size_t kWordBytes = 36;
// Longer plain values are encoded too, which folds them.
constexpr std::size_t kPlainValueLimit = 60;
// Line length of the base64 body, not counting its CR LF.
constexpr std::size_t kBodyLineLength = 76;

bool isPrintableAscii(std::string_view text) {
    for (char c : text) {
        // Tab and DEL fall outside this range too, so they force encoding.
        if (c < 0x20 || c > 0x7E) {
            return false;
        }
    }
    return true;
}

bool needsEncodedWords(std::string_view text) {
    // "=?" would read as the start of an encoded word.
    return !isPrintableAscii(text) || text.find("=?") != std::string_view::npos ||
           text.size() > kPlainValueLimit;
}

std::string encodedWords(std::string_view text) {
    std::string result;
    while (!text.empty()) {
        // Each pass takes the prefix that utf8::cutToBytes allows within 36 bytes. Empty text
        // yields an empty result.
        const std::string_view word = utf8::cutToBytes(text, kWordBytes);
        if (!result.empty()) {
            result += "\r\n ";
        }
        result += "=?UTF-8?B?" + base64Encode(word) + "?=";
        text.remove_prefix(word.size());
    }
    return result;
}

bool holdsSpecials(std::string_view text) {
    // The list includes "." and "@", so a name like "J. Doe" is quoted.
    return text.find_first_of("()<>[]:;@\\,.\"") != std::string_view::npos;
}

// Not "quoted": std::quoted would win by argument lookup wherever <iomanip> is seen.
std::string quotedString(std::string_view text) {
    std::string result = "\"";
    for (char c : text) {
        // Escapes quotes and backslashes: He said "hi" becomes "He said \"hi\"".
        if (c == '"' || c == '\\') {
            result += '\\';
        }
        result += c;
    }
    return result + "\"";
}

}  // namespace

std::string removeLineBreaks(std::string_view text) {
    std::string result;
    for (char c : text) {
        if (c != '\r' && c != '\n') {
            result += c;
        }
    }
    return result;
}

std::string withCrLf(std::string_view text) {
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            result += "\r\n";
            // A CR followed by LF is one line end, so "a\r\n\nb" becomes "a\r\n\r\nb" and not
            // three breaks.
            if (i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
        } else if (text[i] == '\n') {
            result += "\r\n";
        } else {
            result += text[i];
        }
    }
    return result;
}

std::string headerValue(std::string_view text) {
    const std::string value = removeLineBreaks(text);
    // Line breaks are stripped first, so the length and "=?" checks see the text that is actually
    // sent.
    return needsEncodedWords(value) ? encodedWords(value) : value;
}

std::string displayName(std::string_view text) {
    const std::string name = removeLineBreaks(text);
    // Encoding is checked before specials, so a non-ASCII name with a comma is encoded, not
    // quoted.
    if (needsEncodedWords(name)) {
        return encodedWords(name);
    }
    return holdsSpecials(name) ? quotedString(name) : name;
}

std::string base64Body(std::string_view bytes) {
    const std::string encoded = base64Encode(bytes);
    std::string result;
    // For example, 100 bytes give 136 base64 characters, sent as lines of 76 and 60. An empty body
    // gives no lines.
    for (std::size_t start = 0; start < encoded.size(); start += kBodyLineLength) {
        result += encoded.substr(start, kBodyLineLength) + "\r\n";
    }
    return result;
}

}  // namespace trainer::mime
