#pragma once

// Enumerations stored by the names of their values: each enumeration lists its type name and
// value names in declaration order in a specialisation of EnumNames.

#include <array>
#include <concepts>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace trainer {

// Specialise with `static constexpr std::string_view typeName` and
// `static constexpr std::array<std::string_view, N> names` (index order = declaration order).
template <typename E>
struct EnumNames;

template <typename E>
concept StoredEnum = std::is_enum_v<E> && requires {
    { EnumNames<E>::typeName } -> std::convertible_to<std::string_view>;
    EnumNames<E>::names.size();
};

template <StoredEnum E>
constexpr std::size_t enumIndex(E value) {
    return static_cast<std::size_t>(value);
}

template <StoredEnum E>
constexpr std::string_view storedName(E value) {
    return EnumNames<E>::names.at(enumIndex(value));
}

// The value with exactly this stored name (case included); none for any other text.
template <StoredEnum E>
constexpr std::optional<E> enumFromStoredName(std::string_view name) {
    const auto& names = EnumNames<E>::names;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == name) {
            return static_cast<E>(i);
        }
    }
    return std::nullopt;
}

// Every value in index order.
template <StoredEnum E>
constexpr auto allEnumValues() {
    std::array<E, EnumNames<E>::names.size()> values{};
    for (std::size_t i = 0; i < values.size(); ++i) {
        values[i] = static_cast<E>(i);
    }
    return values;
}

// The text form for log lines: "QuizType.Trivia".
template <StoredEnum E>
std::string toString(E value) {
    std::string text(EnumNames<E>::typeName);
    text += '.';
    text += storedName(value);
    return text;
}

}  // namespace trainer
