#include "support/json_reading.h"

#include <climits>
#include <cmath>
#include <cstdint>

#include "support/iso_time.h"

namespace trainer {

namespace {

[[noreturn]] void throwWrongType(const Json& value, const std::string& what,
                                 std::string_view expected) {
    throw JsonReadError(what + " must be " + std::string(expected) + ", found " +
                        value.type_name());
}

[[noreturn]] void throwOutOfRange(const Json& value, const std::string& what) {
    throw JsonReadError(what + " is out of range: " + value.dump());
}

int checkedInt(std::int64_t number, const Json& value, const std::string& what) {
    if (number < INT_MIN || number > INT_MAX) {
        throwOutOfRange(value, what);
    }
    return static_cast<int>(number);
}

// Integers parse as unsigned when not negative, so both kinds are read.
int integerOf(const Json& value, const std::string& what) {
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        if (number > static_cast<std::uint64_t>(INT_MAX)) {
            throwOutOfRange(value, what);
        }
        return static_cast<int>(number);
    }
    return checkedInt(value.get<std::int64_t>(), value, what);
}

}  // namespace

std::string readText(const Json& value, const std::string& what) {
    if (!value.is_string()) {
        throwWrongType(value, what, "a text");
    }
    return value.get<std::string>();
}

bool readBoolean(const Json& value, const std::string& what) {
    if (!value.is_boolean()) {
        throwWrongType(value, what, "true or false");
    }
    return value.get<bool>();
}

int readInteger(const Json& value, const std::string& what) {
    if (!value.is_number_integer()) {
        throwWrongType(value, what, "an integer");
    }
    return integerOf(value, what);
}

int readTruncatedInteger(const Json& value, const std::string& what) {
    if (value.is_number_integer()) {
        return integerOf(value, what);
    }
    if (!value.is_number_float()) {
        throwWrongType(value, what, "a number");
    }
    const double number = std::trunc(value.get<double>());
    // Out of int's range, NaN included, fails rather than wrapping.
    if (!(number >= INT_MIN && number <= INT_MAX)) {
        throwOutOfRange(value, what);
    }
    return static_cast<int>(number);
}

double readReal(const Json& value, const std::string& what) {
    if (!value.is_number()) {
        throwWrongType(value, what, "a number");
    }
    return value.get<double>();
}

LocalDateTime readTime(const Json& value, const std::string& what) {
    const std::string text = readText(value, what);
    const auto time = parseIsoString(text);
    if (!time) {
        throw JsonReadError(what + " is not an ISO 8601 time: \"" + text + "\"");
    }
    return *time;
}

void requireArray(const Json& value, const std::string& what) {
    if (!value.is_array()) {
        throwWrongType(value, what, "an array");
    }
}

void requireObject(const Json& value, const std::string& what) {
    if (!value.is_object()) {
        throwWrongType(value, what, "an object");
    }
}

void throwUnknownName(std::string_view name, const std::string& what) {
    throw JsonReadError(what + " holds an unknown name: \"" + std::string(name) + "\"");
}

JsonObjectReader::JsonObjectReader(const Json& value, std::string recordName)
    : m_object(value), m_recordName(std::move(recordName)) {
    requireObject(value, m_recordName);
}

const Json& JsonObjectReader::required(std::string_view key) const {
    const auto found = m_object.find(key);
    if (found == m_object.end()) {
        throw JsonReadError(describe(key) + " is missing");
    }
    return *found;
}

const Json* JsonObjectReader::optional(std::string_view key) const {
    const auto found = m_object.find(key);
    if (found == m_object.end() || found->is_null()) {
        return nullptr;
    }
    return &*found;
}

std::string JsonObjectReader::describe(std::string_view key) const {
    return m_recordName + ": \"" + std::string(key) + "\"";
}

}  // namespace trainer
