/*
 * Tests three checks run on an import file's raw bytes. The first names UTF-16 text found by a
 * byte order mark or by zero bytes in one half of every byte pair. The second picks the header
 * row's separator by how many required column names each reading finds. The third compares a byte
 * count with the 20 MB limit. The two detection suites are parameterized over case tables, and
 * each case's name is used both as the test name and in failure output.
 */
#include "domain/authoring/import_file_check.h"

#include <gtest/gtest.h>

namespace trainer {
namespace {

// encoding is empty for text that must not be taken as UTF-16.
struct EncodingCase {
    const char* name;
    std::string bytes;
    std::optional<std::string> encoding;
};

// googletest prints a parameter through this, so a failure shows the case name and not the raw
// bytes.
void PrintTo(const EncodingCase& given, std::ostream* out) {
    *out << given.name;
}

// The UTF-16 cases pass explicit lengths to the string constructor, because a plain C string would
// end at the first zero byte.
class Utf16Detection : public ::testing::TestWithParam<EncodingCase> {};

// A single zero byte among ASCII pairs is not enough. An empty input or a one-byte input is never
// UTF-16.
TEST_P(Utf16Detection, NamesUtf16TextAndNothingElse) {
    EXPECT_EQ(utf16EncodingOf(GetParam().bytes), GetParam().encoding);
}

INSTANTIATE_TEST_SUITE_P(
    ImportFileCheck, Utf16Detection,
    ::testing::Values(
        EncodingCase{"markLittleEndian",
                     std::string("\xFF\xFE"
                                 "I\0D\0",
                                 6),
                     "UTF-16LE"},
        EncodingCase{"markBigEndian", std::string("\xFE\xFF\0I\0D", 6), "UTF-16BE"},
        EncodingCase{"zeroHighBytesLittleEndian", std::string("I\0D\0,\0", 6), "UTF-16LE"},
        EncodingCase{"zeroHighBytesBigEndian", std::string("\0I\0D\0,", 6), "UTF-16BE"},
        // An odd last byte is no pair yet: the pairs before it decide.
        EncodingCase{"oddLength", std::string("I\0D\0,", 5), "UTF-16LE"},
        EncodingCase{"ascii", "ID,CATEGORY\r\n", std::nullopt},
        EncodingCase{"utf8WithMark",
                     "\xEF\xBB\xBFID,Pr\xC3\xBC"
                     "fung",
                     std::nullopt},
        EncodingCase{"utf8WithOneZeroByte", std::string("ID\0,CATEGORY", 12), std::nullopt},
        EncodingCase{"empty", "", std::nullopt}, EncodingCase{"oneByte", "I", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

struct SeparatorCase {
    const char* name;
    std::string bytes;
    char separator;
};

void PrintTo(const SeparatorCase& given, std::ostream* out) {
    *out << given.name;
}

// A byte order mark, quotes and spaces around names, CR alone as the row end, and a non-UTF-8 byte
// in another column do not stop a reading from finding the columns.
class SeparatorDetection : public ::testing::TestWithParam<SeparatorCase> {};

// The rows after the header are never decisive, since their mixed separators differ from the
// header's. A header with no known column falls back to comma, and so does empty input.
TEST_P(SeparatorDetection, TakesTheSeparatorFromTheHeaderRow) {
    EXPECT_EQ(importSeparatorOf(GetParam().bytes), GetParam().separator);
}

INSTANTIATE_TEST_SUITE_P(
    ImportFileCheck, SeparatorDetection,
    ::testing::Values(
        SeparatorCase{"commas",
                      "CATEGORY,QUESTIONTYPE,QUESTION,CORRECTANSWERS,ANSWER1,ANSWER2\r\na;b,c",
                      ','},
        SeparatorCase{"semicolons",
                      "CATEGORY;QUESTIONTYPE;QUESTION;CORRECTANSWERS;ANSWER1;ANSWER2\r\na,b;c",
                      ';'},
        SeparatorCase{"semicolonsAfterByteOrderMarkWithQuotedNames",
                      "\xEF\xBB\xBF\"ID\";\" Category \";QuestionType;\"QUESTION\";CORRECTANSWERS;"
                      "ANSWER1;ANSWER2\r\n",
                      ';'},
        SeparatorCase{"semicolonsInWindows1252",
                      "Pr\xFC"
                      "fung;CATEGORY;QUESTIONTYPE;QUESTION;CORRECTANSWERS;ANSWER1;ANSWER2",
                      ';'},
        SeparatorCase{"semicolonsWithCrAlone",
                      "CATEGORY;QUESTIONTYPE;QUESTION;CORRECTANSWERS;ANSWER1;ANSWER2\ra,b;c", ';'},
        SeparatorCase{"tabs",
                      "CATEGORY\tQUESTIONTYPE\tQUESTION\tCORRECTANSWERS\tANSWER1\tANSWER2\n", '\t'},
        // Each reading holds every column: commas come first.
        SeparatorCase{"commasBeforeSemicolons",
                      "CATEGORY,QUESTIONTYPE,QUESTION,CORRECTANSWERS,ANSWER1,ANSWER2,X;CATEGORY;"
                      "QUESTIONTYPE;QUESTION;CORRECTANSWERS;ANSWER1;ANSWER2",
                      ','},
        // A header that holds the columns at no separator: the one that lacks the fewest.
        SeparatorCase{"semicolonsLackingOneColumn",
                      "CATEGORY;QUESTIONTYPE;QUESTION;ANSWER1;ANSWER2\r\n", ';'},
        SeparatorCase{"tabsLackingOneColumn",
                      "CATEGORY\tQUESTIONTYPE\tQUESTON\tCORRECTANSWERS\t"
                      "ANSWER1\tANSWER2\r\n",
                      '\t'},
        // CATEGORY at commas, QUESTION at semicolons: as many lacking, commas come first.
        SeparatorCase{"commasLackingAsManyAsSemicolons", "CATEGORY,X;QUESTION\r\n", ','},
        SeparatorCase{"noColumns", "hello\r\n", ','}, SeparatorCase{"empty", "", ','}),
    [](const auto& info) { return std::string(info.param.name); });

// The limit is 20 × 1024 × 1024 = 20971520 bytes. That count is still allowed, and 20971521
// exceeds it.
TEST(ImportFileCheck, LimitIsTwentyMegabytesInclusive) {
    EXPECT_FALSE(exceedsImportLimit(20 * 1024 * 1024));
    EXPECT_TRUE(exceedsImportLimit(20 * 1024 * 1024 + 1));
    EXPECT_EQ(kImportFileLimitText, "20 MB");
}

}  // namespace
}  // namespace trainer
