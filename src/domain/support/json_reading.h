#pragma once

// Strict reading of records from JSON: a boolean is not an integer, a text is not a number,
// integers must fit, enumerations match their stored names exactly. Failures throw
// JsonReadError with a message naming the record and the key.

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "domain/support/json_value.h"
#include "domain/support/local_date_time.h"
#include "domain/support/stored_enum.h"

namespace trainer {

class JsonReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Names a value in an error message, and builds that text only when a read fails: a plain name
// ("sessions"), a key of a record ("QuizResult: \"score\"") or an element of a list
// ("sessions[3]"). It refers to the texts and the name it is made from, so it is made for one
// call and never kept.
class JsonValueName {
public:
    JsonValueName(const char* name) : m_name(name) {}
    JsonValueName(const std::string& name) : m_name(name) {}
    JsonValueName(std::string_view record, std::string_view key)
        : m_name(record), m_key(key), m_isKey(true) {}

    JsonValueName element(std::size_t index) const { return JsonValueName(*this, index); }
    std::string text() const;

private:
    JsonValueName(const JsonValueName& list, std::size_t index) : m_list(&list), m_index(index) {}

    std::string_view m_name;
    std::string_view m_key;
    bool m_isKey = false;
    const JsonValueName* m_list = nullptr;
    std::size_t m_index = 0;
};

// Readers of one value; `what` names it in the error ("QuizResult: \"score\"").
std::string readText(const Json& value, const JsonValueName& what);
bool readBoolean(const Json& value, const JsonValueName& what);
// A JSON integer (never a fraction or a boolean) within the range of int.
int readInteger(const Json& value, const JsonValueName& what);
// Any JSON number, its fractional part dropped toward zero (12.7 -> 12), within the range of int.
int readTruncatedInteger(const Json& value, const JsonValueName& what);
// As readTruncatedInteger, within the range of a 64-bit integer: for sums of scores and times.
std::int64_t readTruncatedWideInteger(const Json& value, const JsonValueName& what);
// Any JSON number.
double readReal(const Json& value, const JsonValueName& what);
// An ISO 8601 text (see parseIsoString).
LocalDateTime readTime(const Json& value, const JsonValueName& what);
void requireArray(const Json& value, const JsonValueName& what);
void requireObject(const Json& value, const JsonValueName& what);
[[noreturn]] void throwUnknownName(std::string_view name, const JsonValueName& what);

// A text that is exactly the stored name of a value of E.
template <StoredEnum E>
E readEnum(const Json& value, const JsonValueName& what) {
    const std::string name = readText(value, what);
    const auto result = enumFromStoredName<E>(name);
    if (!result) {
        throwUnknownName(name, what);
    }
    return *result;
}

// What a reader of one value gives.
template <typename Read>
using ReadResult = std::invoke_result_t<Read, const Json&, const JsonValueName&>;

// A nested record read by its own fromJson; a failure names where the record sits.
template <typename Record>
Record readRecord(const Json& value, const JsonValueName& what) {
    try {
        return Record::fromJson(value);
    } catch (const JsonReadError& error) {
        throw JsonReadError(what.text() + ": " + error.what());
    }
}

// The keys of one JSON object. A key that holds null counts as absent wherever a fallback is
// given; a required key must be present and not null.
class JsonObjectReader {
public:
    // Fails when the value is not an object. The record's name is a literal: the reader keeps it.
    JsonObjectReader(const Json& value, const char* recordName);

    // The value under the key; fails when the key is missing.
    const Json& required(std::string_view key) const;
    // The value under the key; none when the key is missing or holds null.
    const Json* optional(std::string_view key) const;

    std::string text(std::string_view key) const { return get(key, readText); }
    std::string text(std::string_view key, std::string fallback) const {
        return getOr(key, readText, std::move(fallback));
    }
    std::optional<std::string> optionalText(std::string_view key) const {
        return getOptional(key, readText);
    }
    bool boolean(std::string_view key) const { return get(key, readBoolean); }
    bool boolean(std::string_view key, bool fallback) const {
        return getOr(key, readBoolean, fallback);
    }
    int integer(std::string_view key) const { return get(key, readInteger); }
    int integer(std::string_view key, int fallback) const {
        return getOr(key, readInteger, fallback);
    }
    int truncatedInteger(std::string_view key) const { return get(key, readTruncatedInteger); }
    int truncatedInteger(std::string_view key, int fallback) const {
        return getOr(key, readTruncatedInteger, fallback);
    }
    std::int64_t truncatedWideInteger(std::string_view key) const {
        return get(key, readTruncatedWideInteger);
    }
    double real(std::string_view key) const { return get(key, readReal); }
    double real(std::string_view key, double fallback) const {
        return getOr(key, readReal, fallback);
    }
    LocalDateTime time(std::string_view key) const { return get(key, readTime); }
    std::optional<LocalDateTime> optionalTime(std::string_view key) const {
        return getOptional(key, readTime);
    }

    template <StoredEnum E>
    E enumeration(std::string_view key) const {
        return get(key, readEnum<E>);
    }
    template <StoredEnum E>
    E enumeration(std::string_view key, E fallback) const {
        return getOr(key, readEnum<E>, fallback);
    }
    // A text under the key that names no value reads as the fallback instead of failing.
    template <StoredEnum E>
    E enumerationOrFallback(std::string_view key, E fallback) const {
        const auto name = optionalText(key);
        return name ? enumFromStoredName<E>(*name).value_or(fallback) : fallback;
    }

    // An array whose elements are read by `read(element, what)`.
    template <typename Read>
    std::vector<ReadResult<Read>> list(std::string_view key, Read read) const {
        return readList(required(key), describe(key), read);
    }
    template <typename Read, typename T>
    std::vector<T> list(std::string_view key, Read read, std::vector<T> fallback) const {
        const Json* value = optional(key);
        return value ? readList(*value, describe(key), read) : std::move(fallback);
    }

    // "Record: \"key\"", the start of every error message about the key.
    JsonValueName describe(std::string_view key) const { return {m_recordName, key}; }

private:
    template <typename Read>
    ReadResult<Read> get(std::string_view key, Read read) const {
        return read(required(key), describe(key));
    }
    template <typename Read, typename T>
    T getOr(std::string_view key, Read read, T fallback) const {
        const Json* value = optional(key);
        return value ? read(*value, describe(key)) : std::move(fallback);
    }
    template <typename Read>
    std::optional<ReadResult<Read>> getOptional(std::string_view key, Read read) const {
        const Json* value = optional(key);
        if (!value) {
            return std::nullopt;
        }
        return read(*value, describe(key));
    }
    template <typename Read>
    static std::vector<ReadResult<Read>> readList(const Json& value, const JsonValueName& what,
                                                  Read read) {
        requireArray(value, what);
        std::vector<ReadResult<Read>> result;
        result.reserve(value.size());
        for (std::size_t i = 0; i < value.size(); ++i) {
            result.push_back(read(value[i], what.element(i)));
        }
        return result;
    }

    const Json& m_object;
    const char* m_recordName;
};

}  // namespace trainer
