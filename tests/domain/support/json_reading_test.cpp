/*
 * Checks how JsonObjectReader reads typed fields from a parsed JSON object, and which
 * JsonReadError messages it gives when a field has the wrong kind, is out of range, is null or is
 * missing. Each test parses a small literal and wraps it in a reader labelled "Record". It then
 * calls one accessor per field. The label and the quoted field name begin every message, so exact
 * texts are compared where the wording matters. errorOf turns a throwing call into its message.
 * Fallback overloads, lists with index-named elements, enumeration names and ISO times are covered
 * next to the number readers.
 */
#include "domain/support/json_reading.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "domain/content/quiz_enums.h"
#include "domain/support/iso_time.h"

namespace trainer {
namespace {

// The message of the JsonReadError that `read` throws; fails the test when nothing is thrown.
template <typename Read>
std::string errorOf(Read read) {
    // Only JsonReadError is caught here; any other exception passes through and fails the test by
    // itself.
    try {
        read();
    } catch (const JsonReadError& error) {
        return error.what();
    }
    // Reached only when read returned normally; the empty string returned then also makes the
    // caller's EXPECT_EQ fail.
    ADD_FAILURE() << "no JsonReadError";
    return {};
}

TEST(JsonObjectReader, BooleanIsNeitherIntegerNorNumber) {
    const Json json = Json::parse(R"({"flag": true})");
    const JsonObjectReader in(json, "Record");
    // A JSON boolean is refused by all three number readers even though it could convert to 0 or
    // 1; only boolean accepts it.
    EXPECT_EQ(errorOf([&] { in.integer("flag"); }),
              "Record: \"flag\" must be an integer, found boolean");
    EXPECT_THROW(in.truncatedInteger("flag"), JsonReadError);
    EXPECT_THROW(in.real("flag"), JsonReadError);
    EXPECT_TRUE(in.boolean("flag"));
}

TEST(JsonObjectReader, TextIsNotANumberAndNumberIsNotAText) {
    const Json json = Json::parse(R"({"count": "85", "name": 85})");
    const JsonObjectReader in(json, "Record");
    // A fallback does not help when the field is present with the wrong kind: a string holding
    // digits still throws.
    EXPECT_EQ(errorOf([&] { in.truncatedInteger("count", 0); }),
              "Record: \"count\" must be a number, found string");
    EXPECT_EQ(errorOf([&] { in.text("name", "x"); }),
              "Record: \"name\" must be a text, found number");
}

TEST(JsonObjectReader, StrictIntegerReadsUnsignedAndNegativeButNoFraction) {
    // A parsed non-negative integer is stored as unsigned.
    const Json json = Json::parse(R"({"positive": 85, "negative": -3, "fraction": 85.5,
                                      "whole": 85.0})");
    // This guards the premise that 85 is held as unsigned, so integer must accept unsigned storage
    // as well as the signed storage that -3 exercises.
    ASSERT_TRUE(json["positive"].is_number_unsigned());
    const JsonObjectReader in(json, "Record");
    EXPECT_EQ(in.integer("positive"), 85);
    EXPECT_EQ(in.integer("negative"), -3);
    EXPECT_THROW(in.integer("fraction"), JsonReadError);
    // 85.0 has a whole value, but it is written with a point and the strict reader still refuses
    // it.
    EXPECT_THROW(in.integer("whole"), JsonReadError);
}

TEST(JsonObjectReader, TruncatedIntegerCutsTowardZero) {
    const Json json = Json::parse(R"({"a": 12.7, "b": -12.7, "c": 10.9, "d": 7})");
    const JsonObjectReader in(json, "Record");
    EXPECT_EQ(in.truncatedInteger("a"), 12);
    // Truncation goes toward zero, not down: -12.7 gives -12 rather than -13.
    EXPECT_EQ(in.truncatedInteger("b"), -12);
    // No rounding either: 10.9 gives 10, not 11.
    EXPECT_EQ(in.truncatedInteger("c"), 10);
    EXPECT_EQ(in.truncatedInteger("d"), 7);
}

TEST(JsonObjectReader, IntegersOutOfRangeFail) {
    const Json json = Json::parse(R"({"big": 2147483648, "small": -2147483649, "max": 2147483647,
                                      "huge": 18446744073709551615, "far": 1e20, "min": -2147483648,
                                      "justOver": 2147483648.5})");
    const JsonObjectReader in(json, "Record");
    EXPECT_EQ(in.integer("max"), 2147483647);
    // Written as -2147483647 - 1 because the literal 2147483648 does not fit int before the minus
    // applies.
    EXPECT_EQ(in.integer("min"), -2147483647 - 1);
    // One past the int maximum fails, and the message quotes the stored value.
    EXPECT_EQ(errorOf([&] { in.integer("big"); }), "Record: \"big\" is out of range: 2147483648");
    EXPECT_THROW(in.integer("small"), JsonReadError);
    // 18446744073709551615 is the largest unsigned 64-bit value; it is refused instead of being
    // narrowed to some int.
    EXPECT_THROW(in.integer("huge"), JsonReadError);
    EXPECT_THROW(in.truncatedInteger("huge"), JsonReadError);
    EXPECT_THROW(in.truncatedInteger("far"), JsonReadError);
    // 2147483648.5 truncates to 2147483648, still one past the int maximum, so it throws.
    EXPECT_THROW(in.truncatedInteger("justOver"), JsonReadError);
}

TEST(JsonObjectReader, WideIntegerHoldsSumsBeyondIntAndFailsBeyondSixtyFourBits) {
    const Json json = Json::parse(R"({"big": 4294967294, "cut": 4294967294.9, "low": -3e12,
                                      "max": 9223372036854775807, "over": 9223372036854775808,
                                      "far": 1e19, "text": "1"})");
    const JsonObjectReader in(json, "Record");
    // 4294967294 is beyond int but well inside 64 bits.
    EXPECT_EQ(in.truncatedWideInteger("big"), 4294967294);
    // Truncation also works at this width: 4294967294.9 gives 4294967294.
    EXPECT_EQ(in.truncatedWideInteger("cut"), 4294967294);
    EXPECT_EQ(in.truncatedWideInteger("low"), -3'000'000'000'000);
    EXPECT_EQ(in.truncatedWideInteger("max"), std::numeric_limits<std::int64_t>::max());
    // 9223372036854775808 is one past the int64 maximum; the parser stores it as unsigned, and it
    // is still refused.
    EXPECT_THROW(in.truncatedWideInteger("over"), JsonReadError);
    // 1e19 is above the int64 maximum of about 9.22e18.
    EXPECT_THROW(in.truncatedWideInteger("far"), JsonReadError);
    // Even the wide reader does not convert digit text.
    EXPECT_THROW(in.truncatedWideInteger("text"), JsonReadError);
}

TEST(JsonObjectReader, RealReadsAnyNumber) {
    const Json json = Json::parse(R"({"whole": 12, "real": 85.5})");
    const JsonObjectReader in(json, "Record");
    // An integer-stored number is converted, so 12 gives 12.0.
    EXPECT_EQ(in.real("whole"), 12.0);
    EXPECT_EQ(in.real("real"), 85.5);
}

TEST(JsonObjectReader, NullCountsAsAbsentOnlyWhereAFallbackIsGiven) {
    const Json json = Json::parse(R"({"gone": null})");
    const JsonObjectReader in(json, "Record");
    // With a fallback, null behaves like a missing key and yields the fallback.
    EXPECT_EQ(in.text("gone", "fallback"), "fallback");
    EXPECT_EQ(in.integer("missing", 4), 4);
    EXPECT_EQ(in.optionalText("gone"), std::nullopt);
    EXPECT_EQ(in.optionalTime("gone"), std::nullopt);
    // Without a fallback, null is reported as a wrong kind, while a missing key gets a message of
    // its own.
    EXPECT_EQ(errorOf([&] { in.text("gone"); }), "Record: \"gone\" must be a text, found null");
    EXPECT_EQ(errorOf([&] { in.text("missing"); }), "Record: \"missing\" is missing");
}

TEST(JsonObjectReader, EnumerationsMatchStoredNamesExactly) {
    const Json json = Json::parse(R"({"upper": "ALL_ANSWERED", "lower": "all_answered",
                                      "number": 0})");
    const JsonObjectReader in(json, "Record");
    // The name must match the stored enumerator spelling exactly, case included.
    EXPECT_EQ(in.enumeration<StopCondition>("upper"), StopCondition::ALL_ANSWERED);
    EXPECT_EQ(errorOf([&] { in.enumeration<StopCondition>("lower"); }),
              "Record: \"lower\" holds an unknown name: \"all_answered\"");
    // A number is not taken as the enumerator's position.
    EXPECT_THROW(in.enumeration<StopCondition>("number"), JsonReadError);
    // The fallback covers an unknown name, as with the lower-case spelling here.
    EXPECT_EQ(in.enumerationOrFallback("lower", StopCondition::TIME_UP), StopCondition::TIME_UP);
    // It does not cover a value of the wrong kind: a number still throws.
    EXPECT_THROW(in.enumerationOrFallback("number", StopCondition::TIME_UP), JsonReadError);
}

TEST(JsonObjectReader, ListElementsAreReadStrictlyAndNamedByIndex) {
    const Json json = Json::parse(R"({"ids": [1, 2.9, "3"], "notList": {}})");
    const JsonObjectReader in(json, "Record");
    // Element 1 (2.9) is truncated without complaint; element 2, a string, fails and the message
    // names it by index.
    EXPECT_EQ(errorOf([&] { in.list("ids", readTruncatedInteger); }),
              "Record: \"ids\"[2] must be a number, found string");
    EXPECT_EQ(errorOf([&] { in.list("notList", readInteger); }),
              "Record: \"notList\" must be an array, found object");
    // A missing key yields the supplied fallback vector unchanged.
    EXPECT_EQ(in.list("missing", readInteger, std::vector<int>{5}), std::vector<int>{5});
}

TEST(JsonObjectReader, TimesMustBeIsoText) {
    const Json json = Json::parse(R"({"good": "2026-03-01T14:05:09.123", "bad": "01.03.2026"})");
    const JsonObjectReader in(json, "Record");
    // The fractional seconds are kept: .123 becomes the 123 milliseconds given to
    // makeLocalDateTime.
    EXPECT_EQ(in.time("good"), makeLocalDateTime(2026, 3, 1, 14, 5, 9, 123));
    // A dotted, day-first date is refused, and the message quotes the text.
    EXPECT_EQ(errorOf([&] { in.time("bad"); }),
              "Record: \"bad\" is not an ISO 8601 time: \"01.03.2026\"");
}

TEST(JsonObjectReader, ZonedTimesKeepTheirDayInAnyCentury) {
    // Midday in UTC falls on the same calendar day in every zone of the world.
    const Json json = Json::parse(R"({"early": "1012-03-14T12:05:07Z",
                                      "late": "2300-01-01T12:00:00+00:00"})");
    const JsonObjectReader in(json, "Record");
    // Years far before and after the present must still convert to the same local day, with both a
    // Z suffix and a +00:00 offset.
    EXPECT_EQ(toIsoDateString(in.time("early")), "1012-03-14");
    EXPECT_EQ(toIsoDateString(in.time("late")), "2300-01-01");
}

TEST(JsonObjectReader, RefusesAnythingButAnObject) {
    // The constructor checks the kind at once, so a non-object fails before any field is read; the
    // message has the label but no field name.
    EXPECT_EQ(errorOf([] { JsonObjectReader(Json::array(), "Record"); }),
              "Record must be an object, found array");
}

}  // namespace
}  // namespace trainer
