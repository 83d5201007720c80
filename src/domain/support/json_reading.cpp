/*
 * Turns JSON values into typed fields, checking the JSON type first and then the range, and throws
 * JsonReadError on any mismatch. The message is built from a JsonValueName only once a check has
 * failed, so reads that succeed build no text. integerOf handles integers stored unsigned and
 * stored signed apart; the truncating readers also accept fractions. JsonObjectReader finds a key
 * and passes its value, with a name for that key, to one of these readers.
 */
#include "domain/support/json_reading.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "domain/support/iso_time.h"

namespace trainer {

namespace {

// For example "QuizResult: \"score\" must be an integer, found boolean", with the library's name
// for the type actually found.
[[noreturn]] void throwWrongType(const Json& value, const JsonValueName& what,
                                 std::string_view expected) {
    throw JsonReadError(what.text() + " must be " + std::string(expected) + ", found " +
                        value.type_name());
}

[[noreturn]] void throwOutOfRange(const Json& value, const JsonValueName& what) {
    throw JsonReadError(what.text() + " is out of range: " + value.dump());
}

// Integers parse as unsigned when not negative, so both kinds are read.
template <typename Integer>
Integer integerOf(const Json& value, const JsonValueName& what) {
    constexpr auto kLowest = std::numeric_limits<Integer>::min();
    constexpr auto kHighest = std::numeric_limits<Integer>::max();
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        // Compared as uint64_t because a non-negative value may exceed int64_t; kHighest is
        // positive, so the cast is exact. For int, 3000000000 is above 2147483647 and fails.
        if (number > static_cast<std::uint64_t>(kHighest)) {
            throwOutOfRange(value, what);
        }
        return static_cast<Integer>(number);
    }
    // Only negative integers reach this point, since non-negative ones parse as unsigned; for
    // int64_t the range check always passes.
    const auto number = value.get<std::int64_t>();
    if (number < kLowest || number > kHighest) {
        throwOutOfRange(value, what);
    }
    return static_cast<Integer>(number);
}

// Any number, its fractional part dropped toward zero; out of the range of Integer, NaN
// included, fails rather than wrapping.
template <typename Integer>
Integer truncatedIntegerOf(const Json& value, const JsonValueName& what) {
    if (value.is_number_integer()) {
        return integerOf<Integer>(value, what);
    }
    if (!value.is_number_float()) {
        throwWrongType(value, what, "a number");
    }
    // Truncating before the range check lets -2147483648.9 become -2147483648 and pass for int,
    // while 2147483648.2 becomes 2^31 and fails.
    const double number = std::trunc(value.get<double>());
    // The range is [-2^(n-1), 2^(n-1)); the highest Integer itself may round up to 2^(n-1).
    constexpr double kLowest = static_cast<double>(std::numeric_limits<Integer>::min());
    // Written as a negated conjunction so NaN, for which every comparison is false, fails.
    // -kLowest is 2^(n-1), which a double holds exactly.
    if (!(number >= kLowest && number < -kLowest)) {
        throwOutOfRange(value, what);
    }
    return static_cast<Integer>(number);
}

}  // namespace

std::string readText(const Json& value, const JsonValueName& what) {
    // A number or a boolean is never turned into text.
    if (!value.is_string()) {
        throwWrongType(value, what, "a text");
    }
    return value.get<std::string>();
}

bool readBoolean(const Json& value, const JsonValueName& what) {
    if (!value.is_boolean()) {
        throwWrongType(value, what, "true or false");
    }
    return value.get<bool>();
}

int readInteger(const Json& value, const JsonValueName& what) {
    // Fails for 3.0 (a float) and for true, as well as for texts.
    if (!value.is_number_integer()) {
        throwWrongType(value, what, "an integer");
    }
    return integerOf<int>(value, what);
}

int readTruncatedInteger(const Json& value, const JsonValueName& what) {
    return truncatedIntegerOf<int>(value, what);
}

std::int64_t readTruncatedWideInteger(const Json& value, const JsonValueName& what) {
    return truncatedIntegerOf<std::int64_t>(value, what);
}

double readReal(const Json& value, const JsonValueName& what) {
    // Integers pass this check too and are converted to double.
    if (!value.is_number()) {
        throwWrongType(value, what, "a number");
    }
    return value.get<double>();
}

LocalDateTime readTime(const Json& value, const JsonValueName& what) {
    const std::string text = readText(value, what);
    const auto time = parseIsoString(text);
    if (!time) {
        // The offending text is quoted, so an empty or mistyped time is visible in the message.
        throw JsonReadError(what.text() + " is not an ISO 8601 time: \"" + text + "\"");
    }
    return *time;
}

void requireArray(const Json& value, const JsonValueName& what) {
    if (!value.is_array()) {
        throwWrongType(value, what, "an array");
    }
}

void requireObject(const Json& value, const JsonValueName& what) {
    if (!value.is_object()) {
        throwWrongType(value, what, "an object");
    }
}

void throwUnknownName(std::string_view name, const JsonValueName& what) {
    throw JsonReadError(what.text() + " holds an unknown name: \"" + std::string(name) + "\"");
}

std::string JsonValueName::text() const {
    // An element gets its list's whole text first, so an element of an element reads
    // "sessions[3][0]".
    if (m_list != nullptr) {
        return m_list->text() + "[" + std::to_string(m_index) + "]";
    }
    if (m_isKey) {
        return std::string(m_name) + ": \"" + std::string(m_key) + "\"";
    }
    return std::string(m_name);
}

JsonObjectReader::JsonObjectReader(const Json& value, const char* recordName)
    : m_object(value), m_recordName(recordName) {
    // Checked once here, so the later find calls always work on an object.
    requireObject(value, m_recordName);
}

const Json& JsonObjectReader::required(std::string_view key) const {
    const auto found = m_object.find(key);
    if (found == m_object.end()) {
        // A key that holds null is found here and returned. The reader that gets it then fails on
        // its type ("found null"), so a required key cannot be null.
        throw JsonReadError(describe(key).text() + " is missing");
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

}  // namespace trainer
