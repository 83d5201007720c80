#include "support/csv.h"

#include <gtest/gtest.h>

namespace trainer {
namespace {

struct ParseCase {
    const char* name;
    std::string input;
    CsvDialect dialect;
    CsvTable expected;
};

constexpr CsvDialect kContentText{CsvRowEnd::CrLf, false, CsvInputDecoding::Utf8};

std::string text(const char* value) {
    return value;
}

const ParseCase kParseCases[] = {
    {"CrLfRows", "a,b\r\nc,d", kContentCsv, {{text("a"), text("b")}, {text("c"), text("d")}}},
    {"FinalRowEndAddsNoRow", "a\r\n", kContentCsv, {{text("a")}}},
    {"EmptyInputHasNoRows", "", kContentCsv, {}},
    {"EmptyLineGivesRowWithoutCells", "a\r\n\r\nb", kContentCsv, {{text("a")}, {}, {text("b")}}},
    {"EmptyCells", ",,\r\n,", kContentCsv, {{text(""), text(""), text("")}, {text(""), text("")}}},
    {"QuotedCommaRowEndAndQuote",
     "\"x,y\",\"one\r\ntwo\",\"say \"\"hi\"\"\",\"\"",
     kContentCsv,
     {{text("x,y"), text("one\r\ntwo"), text("say \"hi\""), text("")}}},
    {"LfOnlyFileIsOneRowUnderCrLf",
     "h1,h2\nv1,v2\n",
     kContentCsv,
     {{text("h1"), text("h2\nv1"), text("v2\n")}}},
    {"LoneCrIsACharacter", "a\rb,c", kContentCsv, {{text("a\rb"), text("c")}}},
    {"LfRows", "a,b\nc\n", kGlossaryCsv, {{text("a"), text("b")}, {text("c")}}},
    {"CrStaysBeforeLfUnderLf",
     "a,b\r\nc",
     kTabularListCsv,
     {{text("a"), text("b\r")}, {text("c")}}},
    {"QuotedLfInsideLfRows",
     "\"x\ny\",z\nw",
     kTabularListCsv,
     {{text("x\ny"), text("z")}, {text("w")}}},
    {"UnquotedNumbersConvert",
     "1,1.50,007,0x1F,-3,2.0,1e3,+4",
     kContentCsv,
     {{std::int64_t{1}, 1.5, std::int64_t{7}, std::int64_t{31}, std::int64_t{-3}, 2.0, 1000.0,
       std::int64_t{4}}}},
    {"QuotedOrBlankedNumbersStayText",
     "\"5\",1 , 2,abc,1-3",
     kContentCsv,
     {{text("5"), text("1 "), text(" 2"), text("abc"), text("1-3")}}},
    {"NumbersStayTextWhenConversionIsOff", "1,2.0", kTabularListCsv, {{text("1"), text("2.0")}}},
    {"MalformedQuotingIsTolerated",
     "ab\"c,\"x\"y,\"open\r\nstill open",
     kContentCsv,
     {{text("ab\"c"), text("xy"), text("open\r\nstill open")}}},
    {"Latin1BytesBecomeCharacters",
     "caf\xE9,\xFF\r\n",
     kQuestionImportCsv,
     {{text("caf\xC3\xA9"), text("\xC3\xBF")}}},
    {"MalformedUtf8BecomesReplacement",
     "a\xFF"
     "b",
     kContentText,
     {{text("a\xEF\xBF\xBD"
            "b")}}},
};

class CsvParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(CsvParse, ReadsRowsAndCells) {
    const ParseCase& testCase = GetParam();
    EXPECT_EQ(parseCsv(testCase.input, testCase.dialect), testCase.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, CsvParse, ::testing::ValuesIn(kParseCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Csv, NumericCellsReadBackInTheirStandardTextForm) {
    const CsvTable table = parseCsv("1.50,2.0,007,0x1F,\"007\",text", kContentCsv);
    std::vector<std::string> texts;
    for (const CsvCell& cell : table.at(0)) {
        texts.push_back(csvCellText(cell));
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"1.5", "2.0", "7", "31", "007", "text"}));
    EXPECT_TRUE(isCsvNumber(table[0][0]));
    EXPECT_FALSE(isCsvNumber(table[0][4]));
}

TEST(Csv, WriterQuotesOnlyWhereNeededAndReadsBack) {
    const std::vector<std::vector<std::string>> rows{
        {"ID", "TEXT"},
        {"1", "a,b"},
        {"2", "say \"hi\""},
        {"3", "x\r\ny"},
        {"4", "lone\nlf and lone\rcr"},
        {"5", ""},
    };
    const std::string written = writeCsv(rows);
    EXPECT_EQ(written,
              "ID,TEXT\r\n1,\"a,b\"\r\n2,\"say \"\"hi\"\"\"\r\n3,\"x\r\ny\"\r\n"
              "4,lone\nlf and lone\rcr\r\n5,");

    CsvTable expected;
    for (const auto& row : rows) {
        expected.emplace_back(row.begin(), row.end());
    }
    EXPECT_EQ(parseCsv(written, kContentText), expected);
}

TEST(Csv, WriterLeavesNumberLikeTextUnquoted) {
    const std::string written = writeCsv({{"007", "1.50"}});
    EXPECT_EQ(written, "007,1.50");
    EXPECT_EQ(csvCellText(parseCsv(written, kContentCsv).at(0).at(0)), "7");
}

TEST(Csv, WriterOfNoRowsGivesEmptyText) {
    EXPECT_EQ(writeCsv({}), "");
}

}  // namespace
}  // namespace trainer
