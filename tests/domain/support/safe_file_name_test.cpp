/*
 * Checks isSafeFileName, which accepts only a single plain name component, and pathInFolder, which
 * joins such a name to a folder or throws UnsafeFileName. Accepted names may hold dots, spaces,
 * hyphens and non-ASCII UTF-8. Refused ones include either kind of path separator, colons for
 * drives or streams, control and NUL bytes, invalid UTF-8, wildcard and quote characters, and
 * names made only of dots.
 */
#include "domain/support/safe_file_name.h"

#include <gtest/gtest.h>

namespace trainer {
namespace {

TEST(SafeFileName, AcceptsOnePlainNameComponent) {
    for (const char* name : {"quiz.json", "My Quiz-en-questions.csv", "a..b", ".hidden", "de",
                             "Gr\xC3\xBC\xC3\x9F"
                             "e.png",
                             "x.unreadable-2024"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(isSafeFileName(name));
    }
}

TEST(SafeFileName, RefusesEverythingThatCouldLeaveTheFolder) {
    // Names made only of dots are refused while "a..b" above is accepted; the NUL case needs the
    // explicit length 3, or the string_view would end at the NUL.
    const std::string_view names[] = {
        "",
        ".",
        "..",
        "...",
        "a/b",
        "a\\b",
        "/etc",
        "\\\\server",
        "C:evil",
        "C:\\x",
        "../x",
        "..\\x",
        "file:stream",
        "a\x01"
        "b",
        std::string_view("a\0b", 3),
        "bad\xFF",
        "what?",
        "a*b",
        "x|y",
        "<x>",
        "\"q\"",
    };
    for (std::string_view name : names) {
        // PrintToString shows control and NUL bytes escaped in the failure trace.
        SCOPED_TRACE(::testing::PrintToString(std::string(name)));
        EXPECT_FALSE(isSafeFileName(name));
    }
}

TEST(SafeFileName, BuildsPathInsideFolderOrThrows) {
    EXPECT_EQ(pathInFolder("/data", "a.json"), std::filesystem::path("/data/a.json"));
    EXPECT_THROW(pathInFolder("/data", ".."), UnsafeFileName);
    // An absolute path is refused and not allowed to replace the folder in the join.
    EXPECT_THROW(pathInFolder("/data", "/etc/passwd"), UnsafeFileName);
}

}  // namespace
}  // namespace trainer
