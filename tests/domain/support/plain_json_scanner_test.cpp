/*
 * Checks PlainJsonScanner, a cursor over JSON text that reads numbers, int-sized integers,
 * escape-free ASCII strings, booleans and punctuation, and throws Declined on anything outside
 * that subset. Every number it does accept is compared with Json::parse, including the sign of
 * zero. Calls consume the text in order: a value, then expect or take for separators, then end to
 * confirm that only blanks remain.
 */
#include "domain/support/plain_json_scanner.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

#include "domain/support/json_reading.h"

namespace trainer {
namespace {

struct NumberCase {
    std::string name;
    std::string text;
    std::optional<double> value;  // none: declined
};

void PrintTo(const NumberCase& number, std::ostream* out) {
    *out << '"' << number.text << '"';
}

class PlainJsonNumbers : public ::testing::TestWithParam<NumberCase> {};

// What it takes it reads as the generic parser does; what is not JSON, or what the generic
// parser fails on, it declines.
TEST_P(PlainJsonNumbers, ReadNumbersAsTheGenericParserOrDecline) {
    const NumberCase& number = GetParam();
    PlainJsonScanner in(number.text);
    // A declined text may throw from number() or only from end(), as "1 2" does, so both calls run
    // inside one EXPECT_THROW.
    if (!number.value) {
        EXPECT_THROW(
            {
                in.number();
                in.end();
            },
            PlainJsonScanner::Declined);
        return;
    }
    const double value = in.number();
    in.end();
    const double generic = Json::parse(number.text).get<double>();
    EXPECT_EQ(value, *number.value);
    EXPECT_EQ(value, generic);
    // EXPECT_EQ treats 0.0 and -0.0 as equal, so the sign is compared on its own.
    EXPECT_EQ(std::signbit(value), std::signbit(generic));
}

// "-0" yields +0.0 and "-0.0" yields -0.0 in the generic parser, and the scanner must match both;
// 1e400 is declined instead of being read as infinity.
INSTANTIATE_TEST_SUITE_P(
    Texts, PlainJsonNumbers,
    ::testing::Values(
        NumberCase{"Zero", "0", 0.0}, NumberCase{"MinusZero", "-0", 0.0},
        NumberCase{"MinusZeroPointZero", "-0.0", -0.0}, NumberCase{"Fraction", "85.5", 85.5},
        NumberCase{"Blanks", " 12 ", 12.0}, NumberCase{"UpperExponent", "2.5E+2", 250.0},
        NumberCase{"NegativeExponent", "1e-2", 0.01},
        NumberCase{"OneThird", "0.3333333333333333", 1.0 / 3},
        NumberCase{"SeventeenDigits", "784.1223011967149", 784.1223011967149},
        NumberCase{"SmallestSubnormal", "4.9e-324", 4.9e-324},
        NumberCase{"IntegerBeyondDoublePrecision", "123456789012345678", 123456789012345678.0},
        NumberCase{"LeadingZero", "01", std::nullopt},
        NumberCase{"PointWithoutDigits", "1.", std::nullopt},
        NumberCase{"NoDigitBeforePoint", ".5", std::nullopt},
        NumberCase{"PlusSign", "+1", std::nullopt}, NumberCase{"MinusAlone", "-", std::nullopt},
        NumberCase{"ExponentWithoutDigits", "1e", std::nullopt},
        NumberCase{"ExponentSignWithoutDigits", "1e+", std::nullopt},
        NumberCase{"BeyondDoubleRange", "1e400", std::nullopt},
        NumberCase{"NegativeBeyondDoubleRange", "-1e400", std::nullopt},
        NumberCase{"NaN", "NaN", std::nullopt}, NumberCase{"Hexadecimal", "0x1F", std::nullopt},
        NumberCase{"TwoNumbers", "1 2", std::nullopt}, NumberCase{"Boolean", "true", std::nullopt},
        NumberCase{"QuotedNumber", "\"1\"", std::nullopt}),
    [](const auto& info) { return info.param.name; });

TEST(PlainJsonScanner, IntegersFitIntWithoutFractionOrExponent) {
    // Only plain integer tokens in int range are taken; 3.0 and 1e1 are refused although their
    // values are whole.
    const std::pair<std::string, std::optional<int>> cases[] = {
        {"7", 7},
        {"-2147483648", -2147483648},
        {"2147483647", 2147483647},
        {"2147483648", std::nullopt},
        {"3.0", std::nullopt},
        {"1e1", std::nullopt},
        {"true", std::nullopt},
        {"null", std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        PlainJsonScanner in(text);
        if (expected) {
            EXPECT_EQ(in.integer(), *expected);
        } else {
            EXPECT_THROW(in.integer(), PlainJsonScanner::Declined);
        }
    }
}

TEST(PlainJsonScanner, StringsArePrintableAsciiWithoutEscapes) {
    // Blanks, including tab, CR and LF, are skipped before a string; escapes and non-ASCII bytes
    // are declined although they are valid JSON, and so are a raw tab, an unclosed string and
    // single quotes.
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {"\"CWC\"", "CWC"},
        {"\"\"", ""},
        {" \t\r\n\"2025-03-14T09:00:00.000\"", "2025-03-14T09:00:00.000"},
        {"\"a\\\"b\"", std::nullopt},
        {"\"a\\u0041\"", std::nullopt},
        {"\"Gr\xC3\xBC\"", std::nullopt},
        {"\"tab\there\"", std::nullopt},
        {"\"unclosed", std::nullopt},
        {"'single'", std::nullopt},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        PlainJsonScanner in(text);
        if (expected) {
            EXPECT_EQ(in.string(), *expected);
        } else {
            EXPECT_THROW(in.string(), PlainJsonScanner::Declined);
        }
    }
}

TEST(PlainJsonScanner, BooleansAndTheEndOfTheText) {
    PlainJsonScanner in(" true,false ]  \n");
    EXPECT_TRUE(in.boolean());
    in.expect(',');
    EXPECT_FALSE(in.boolean());
    // take returns false and leaves the cursor in place when the next character differs, so
    // expect(']') still finds the bracket.
    EXPECT_FALSE(in.take(','));
    in.expect(']');
    // end accepts trailing blanks and a newline.
    in.end();
    PlainJsonScanner other("null");
    EXPECT_THROW(other.boolean(), PlainJsonScanner::Declined);
    PlainJsonScanner trailing("] x");
    // Anything other than blanks after the last token makes end decline.
    EXPECT_THROW(
        {
            trailing.expect(']');
            trailing.end();
        },
        PlainJsonScanner::Declined);
}

}  // namespace
}  // namespace trainer
