#include "domain/support/json_text_writer.h"

#include <array>
#include <charconv>
#include <cmath>

#include "domain/support/iso_time.h"
#include "domain/support/json_reading.h"

namespace trainer {
namespace {

// Printable ASCII other than the quote and the backslash: written as it is.
bool isPlain(std::string_view text) {
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte > 0x7E || c == '"' || c == '\\') {
            return false;
        }
    }
    return true;
}

}  // namespace

void JsonTextWriter::key(std::string_view name) {
    value(name);
    m_text += ':';
    m_afterValue = false;
}

void JsonTextWriter::value(std::string_view text) {
    separate();
    if (isPlain(text)) {
        m_text += '"';
        m_text.append(text);
        m_text += '"';
    } else {
        // Escapes and the repair of broken UTF-8 exactly as the library writes them.
        m_text += Json(std::string(text)).dump(-1, ' ', false, Json::error_handler_t::replace);
    }
    m_afterValue = true;
}

void JsonTextWriter::value(bool value) {
    separate();
    m_text += value ? "true" : "false";
    m_afterValue = true;
}

void JsonTextWriter::value(double value) {
    separate();
    if (!std::isfinite(value)) {
        m_text += "null";
    } else {
        // The library's own shortest form, so that the bytes stay those of Json::dump: the
        // shortest form of std::to_chars differs in the last digit for some values.
        std::array<char, 64> digits;
        const char* end =
            nlohmann::detail::to_chars(digits.data(), digits.data() + digits.size(), value);
        m_text.append(digits.data(), static_cast<std::size_t>(end - digits.data()));
    }
    m_afterValue = true;
}

void JsonTextWriter::value(LocalDateTime time) {
    separate();
    m_text += '"';
    appendIsoString(m_text, time);
    m_text += '"';
    m_afterValue = true;
}

void JsonTextWriter::open(char bracket) {
    separate();
    m_text += bracket;
    m_afterValue = false;
}

void JsonTextWriter::close(char bracket) {
    m_text += bracket;
    m_afterValue = true;
}

void JsonTextWriter::separate() {
    if (m_afterValue) {
        m_text += ',';
    }
}

void JsonTextWriter::integer(std::int64_t value) {
    separate();
    std::array<char, 24> digits;
    char* end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    m_text.append(digits.data(), static_cast<std::size_t>(end - digits.data()));
    m_afterValue = true;
}

}  // namespace trainer
