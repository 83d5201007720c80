#include "domain/authoring/import_file_check.h"

#include <gtest/gtest.h>

namespace trainer {
namespace {

struct EncodingCase {
    const char* name;
    std::string bytes;
    std::optional<std::string> encoding;
};

void PrintTo(const EncodingCase& given, std::ostream* out) {
    *out << given.name;
}

class Utf16Detection : public ::testing::TestWithParam<EncodingCase> {};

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

TEST(ImportFileCheck, LimitIsTwentyMegabytesInclusive) {
    EXPECT_FALSE(exceedsImportLimit(20 * 1024 * 1024));
    EXPECT_TRUE(exceedsImportLimit(20 * 1024 * 1024 + 1));
    EXPECT_EQ(kImportFileLimitText, "20 MB");
}

}  // namespace
}  // namespace trainer
