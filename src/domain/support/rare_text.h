#pragma once

// An optional text that is almost always absent, one pointer wide, so that a record holding
// several costs little while they are empty. It reads and compares as std::optional<std::string>.

#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace trainer {

class RareText {
public:
    RareText() = default;
    RareText(std::nullopt_t) {}
    RareText(std::optional<std::string> text)
        : m_text(text ? std::make_unique<std::string>(std::move(*text)) : nullptr) {}
    RareText(const RareText& other) : RareText(other.toOptional()) {}
    RareText& operator=(const RareText& other) {
        if (this != &other) {
            m_text = other.m_text ? std::make_unique<std::string>(*other.m_text) : nullptr;
        }
        return *this;
    }
    RareText(RareText&&) noexcept = default;
    RareText& operator=(RareText&&) noexcept = default;

    bool has_value() const { return m_text != nullptr; }
    explicit operator bool() const { return has_value(); }
    const std::string& operator*() const { return *m_text; }
    const std::string* operator->() const { return m_text.get(); }
    std::optional<std::string> toOptional() const {
        return m_text ? std::optional<std::string>(*m_text) : std::nullopt;
    }

    friend bool operator==(const RareText& a, const RareText& b) {
        return a.has_value() == b.has_value() && (!a.has_value() || *a == *b);
    }

private:
    std::unique_ptr<std::string> m_text;
};

}  // namespace trainer
