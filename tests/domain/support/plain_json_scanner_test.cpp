#include "support/plain_json_scanner.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

#include "support/json_reading.h"

namespace trainer {
namespace {

struct NumberCase {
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
    EXPECT_EQ(std::signbit(value), std::signbit(generic));
}

INSTANTIATE_TEST_SUITE_P(
    Texts, PlainJsonNumbers,
    ::testing::Values(NumberCase{"0", 0.0}, NumberCase{"-0", 0.0}, NumberCase{"-0.0", -0.0},
                      NumberCase{"85.5", 85.5}, NumberCase{" 12 ", 12.0},
                      NumberCase{"2.5E+2", 250.0}, NumberCase{"1e-2", 0.01},
                      NumberCase{"0.3333333333333333", 1.0 / 3},
                      NumberCase{"784.1223011967149", 784.1223011967149},
                      NumberCase{"4.9e-324", 4.9e-324},
                      NumberCase{"123456789012345678", 123456789012345678.0},
                      NumberCase{"01", std::nullopt}, NumberCase{"1.", std::nullopt},
                      NumberCase{".5", std::nullopt}, NumberCase{"+1", std::nullopt},
                      NumberCase{"-", std::nullopt}, NumberCase{"1e", std::nullopt},
                      NumberCase{"1e+", std::nullopt}, NumberCase{"1e400", std::nullopt},
                      NumberCase{"-1e400", std::nullopt}, NumberCase{"NaN", std::nullopt},
                      NumberCase{"0x1F", std::nullopt}, NumberCase{"1 2", std::nullopt},
                      NumberCase{"true", std::nullopt}, NumberCase{"\"1\"", std::nullopt}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(PlainJsonScanner, IntegersFitIntWithoutFractionOrExponent) {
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
    EXPECT_FALSE(in.take(','));
    in.expect(']');
    in.end();
    PlainJsonScanner other("null");
    EXPECT_THROW(other.boolean(), PlainJsonScanner::Declined);
    PlainJsonScanner trailing("] x");
    EXPECT_THROW(
        {
            trailing.expect(']');
            trailing.end();
        },
        PlainJsonScanner::Declined);
}

}  // namespace
}  // namespace trainer
