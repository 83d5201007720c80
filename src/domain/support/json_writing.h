#pragma once

// Field values as JSON for the records' toJson: enumerations by stored name, times as ISO 8601
// local text, absent optionals as null, nested records by their own toJson.

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "domain/support/iso_time.h"
#include "domain/support/json_reading.h"
#include "domain/support/stored_enum.h"

namespace trainer {

inline Json toJsonValue(const std::string& value) {
    return value;
}
inline Json toJsonValue(bool value) {
    return value;
}
inline Json toJsonValue(int value) {
    return value;
}
inline Json toJsonValue(std::int64_t value) {
    return value;
}
inline Json toJsonValue(double value) {
    return value;
}
inline Json toJsonValue(LocalDateTime value) {
    return toIsoString(value);
}

template <StoredEnum E>
Json toJsonValue(E value) {
    return std::string(storedName(value));
}

template <typename T>
requires requires(const T& record) {
    { record.toJson() } -> std::convertible_to<Json>;
}
Json toJsonValue(const T& record) {
    return record.toJson();
}

template <typename T>
Json toJsonValue(const std::vector<T>& values);

template <typename T>
Json toJsonValue(const std::optional<T>& value) {
    return value ? toJsonValue(*value) : Json(nullptr);
}

template <typename T>
Json toJsonValue(const std::vector<T>& values) {
    Json array = Json::array();
    for (const T& element : values) {
        array.push_back(toJsonValue(element));
    }
    return array;
}

}  // namespace trainer
