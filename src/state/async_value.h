#pragma once

// The state of an entry whose value arrives later: loading, data, or an error with its message.
// Copies are cheap and share one immutable value.

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace trainer {

template <class T>
class AsyncValue {
public:
    AsyncValue() = default;  // loading

    static AsyncValue loading() { return {}; }
    static AsyncValue data(T value) {
        AsyncValue result;
        result.m_value = std::make_shared<const T>(std::move(value));
        return result;
    }
    static AsyncValue error(std::string message) {
        AsyncValue result;
        result.m_error = std::move(message);
        return result;
    }

    bool isLoading() const { return !m_value && !m_error; }
    bool hasData() const { return m_value != nullptr; }
    bool hasError() const { return m_error.has_value(); }

    // The value; throws the error's message, or a logic error while loading.
    const T& value() const {
        if (m_error) {
            throw std::runtime_error(*m_error);
        }
        if (!m_value) {
            throw std::logic_error("The value is still loading");
        }
        return *m_value;
    }
    T valueOr(T fallback) const { return m_value ? *m_value : std::move(fallback); }

    // Empty unless this is an error.
    const std::string& errorMessage() const {
        static const std::string none;
        return m_error ? *m_error : none;
    }

    // "loading", "data" or "error", for log lines.
    std::string_view kindName() const { return m_value ? "data" : m_error ? "error" : "loading"; }

private:
    std::shared_ptr<const T> m_value;
    std::optional<std::string> m_error;
};

}  // namespace trainer
