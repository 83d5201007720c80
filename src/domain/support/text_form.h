#pragma once

// The text form of a record for log lines: "Answer(id: 1, isCorrect: true, text: Yes, score: 0)",
// the type name, then every field as name, ": " and value, in field order.

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "domain/support/local_date_time.h"
#include "domain/support/stored_enum.h"

namespace trainer {

// A real as number text writes it ("12.0", "85.5", "1e+21"); "NaN" and "Infinity" spelt out.
std::string formatReal(double value);

void appendValue(std::string& out, std::string_view value);
void appendValue(std::string& out, const char* value);
void appendValue(std::string& out, bool value);
void appendValue(std::string& out, int value);
void appendValue(std::string& out, std::int64_t value);
void appendValue(std::string& out, double value);
void appendValue(std::string& out, LocalDateTime value);

inline void appendValue(std::string& out, const std::string& value) {
    appendValue(out, std::string_view(value));
}

template <StoredEnum E>
void appendValue(std::string& out, E value) {
    out += toString(value);
}

template <typename T>
requires requires(const T& record) {
    { record.toString() } -> std::convertible_to<std::string>;
}
void appendValue(std::string& out, const T& record) {
    out += record.toString();
}

template <typename T>
void appendValue(std::string& out, const std::optional<T>& value);

template <typename T>
void appendValue(std::string& out, const std::vector<T>& values) {
    out += '[';
    for (std::size_t i = 0; i < values.size(); ++i) {
        out += i == 0 ? "" : ", ";
        appendValue(out, values[i]);
    }
    out += ']';
}

template <typename T>
void appendValue(std::string& out, const std::optional<T>& value) {
    if (value) {
        appendValue(out, *value);
    } else {
        out += "null";
    }
}

// One value as the text forms above write it, for log lines ("[QuestionPriority.NEW]", "12.0").
template <typename T>
std::string valueText(const T& value) {
    std::string text;
    appendValue(text, value);
    return text;
}

class TextForm {
public:
    explicit TextForm(std::string_view typeName) : m_text(typeName) { m_text += '('; }

    template <typename T>
    TextForm& field(std::string_view name, const T& value) {
        m_text += m_empty ? "" : ", ";
        m_empty = false;
        m_text += name;
        m_text += ": ";
        appendValue(m_text, value);
        return *this;
    }

    std::string text() const { return m_text + ')'; }

private:
    std::string m_text;
    bool m_empty = true;
};

}  // namespace trainer
