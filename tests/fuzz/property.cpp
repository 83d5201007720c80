#include "tests/fuzz/property.h"

#include <cstdio>
#include <string>

namespace trainer::fuzz {

namespace {

// The bytes as the body of a C string literal: texts that hold control characters stay readable.
std::string printable(std::string_view bytes) {
    std::string text;
    for (const char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            text += '\\';
            text += c;
        } else if (byte >= 0x20 && byte < 0x7F) {
            text += c;
        } else {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
            text += escaped;
        }
    }
    return text;
}

}  // namespace

void require(bool holds, std::string_view promise, std::string_view text) {
    if (holds) {
        return;
    }
    std::string message = "broken promise: " + std::string(promise);
    if (!text.empty()) {
        message += ": \"" + printable(text) + "\"";
    }
    throw PropertyViolation(message);
}

}  // namespace trainer::fuzz
