/*
 * Checks parseNumberText, which reads signed decimal or hexadecimal integers and decimal reals
 * into an int64-or-double variant, numberText, which writes a value's standard form, and
 * parseDecimalInteger, which takes signed decimal digits only. Texts with a point or an exponent
 * become doubles; other texts become int64 when they fit. A decimal integer one past int64 falls
 * back to double, while an overflowing hexadecimal one is refused. The round-trip test shows that
 * numberText gives enough digits to read the same double back.
 */
#include "domain/support/number_text.h"

#include <gtest/gtest.h>

#include <limits>

namespace trainer {
namespace {

struct NumberCase {
    const char* text;
    const char* standardForm;
    bool isInteger;
};

// -0 read as an integer loses its sign while -0.0 read as a real keeps it; reals always show a
// point or an exponent, and the exponent form starts at 1e21 and below 0.000001.
const NumberCase kNumbers[] = {
    {"0", "0", true},
    {"-0", "0", true},
    {"007", "7", true},
    {"+4", "4", true},
    {"-12", "-12", true},
    {"0x1F", "31", true},
    {"-0x1f", "-31", true},
    {"0X10", "16", true},
    {"9223372036854775807", "9223372036854775807", true},
    {"-0x8000000000000000", "-9223372036854775808", true},
    {"1.50", "1.5", false},
    {"2.0", "2.0", false},
    {"-2.50", "-2.5", false},
    {"-0.0", "-0.0", false},
    {".5", "0.5", false},
    {"5.", "5.0", false},
    {"1e3", "1000.0", false},
    {"1E-3", "0.001", false},
    {"0.000001", "0.000001", false},
    {"0.0000001", "1e-7", false},
    {"1.5e-7", "1.5e-7", false},
    {"1e20", "100000000000000000000.0", false},
    {"1e21", "1e+21", false},
    {"1.25e22", "1.25e+22", false},
    {"9223372036854775808", "9223372036854776000.0", false},
    {"0.1", "0.1", false},
};

TEST(NumberText, ReadsNumbersAndWritesTheirStandardForm) {
    for (const NumberCase& testCase : kNumbers) {
        SCOPED_TRACE(testCase.text);
        const auto number = parseNumberText(testCase.text);
        ASSERT_TRUE(number.has_value());
        EXPECT_EQ(std::holds_alternative<std::int64_t>(*number), testCase.isInteger);
        EXPECT_EQ(numberText(*number), testCase.standardForm);
    }
}

TEST(NumberText, RefusesTextsThatAreNotWholeNumbers) {
    // Blanks on either side, commas, NaN and infinity names, exponents beyond double range, a
    // positive hexadecimal value past int64 and non-ASCII digits are all refused.
    for (const char* text : {"",         "-",    "+",     ".",     "e5",
                             "1e",       "1e+",  "1 ",    " 1",    "1,5",
                             "1.2.3",    "0x",   "0xG",   "0x1.5", "NaN",
                             "Infinity", "-inf", "1e400", "--1",   "0x8000000000000000",
                             "١٢"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(parseNumberText(text).has_value());
    }
}

TEST(NumberText, DecimalIntegersAreSignedDigitsOnly) {
    EXPECT_EQ(parseDecimalInteger("42"), 42);
    EXPECT_EQ(parseDecimalInteger("+7"), 7);
    EXPECT_EQ(parseDecimalInteger("-007"), -7);
    // Exactly the int64 minimum is accepted; its positive counterpart is refused below, unlike
    // parseNumberText, which turns it into a double.
    EXPECT_EQ(parseDecimalInteger("-9223372036854775808"),
              std::numeric_limits<std::int64_t>::min());
    for (const char* text :
         {"", "+", "-", " 1", "1 ", "1.0", "1e3", "0x1F", "9223372036854775808", "1-2", "--1"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(parseDecimalInteger(text).has_value());
    }
}

TEST(NumberText, ShortestFormReadsBackExactly) {
    for (double value :
         {1.0 / 3, 0.1 + 0.2, 123456.789, 5e-324, std::numeric_limits<double>::max()}) {
        // numberText must give enough digits that parsing the text yields the same double, even
        // for the smallest subnormal and the largest finite value.
        const std::string text = numberText(value);
        SCOPED_TRACE(text);
        const auto number = parseNumberText(text);
        ASSERT_TRUE(number.has_value());
        EXPECT_EQ(std::get<double>(*number), value);
    }
}

}  // namespace
}  // namespace trainer
