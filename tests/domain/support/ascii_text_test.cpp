/*
 * Checks the ASCII text helpers: trimmed drops ASCII blanks at both ends only, and the case
 * changes touch only ASCII letters, leaving every non-ASCII byte unchanged.
 */
#include "domain/support/ascii_text.h"

#include <gtest/gtest.h>

namespace trainer {
namespace {

TEST(AsciiText, TrimsBlanksAtBothEndsOnly) {
    EXPECT_EQ(trimmed(" \t a b \r\n"), "a b");
    EXPECT_EQ(trimmed(" \v\f "), "");
    EXPECT_EQ(trimmed(""), "");
    // A no-break space is not a blank.
    EXPECT_EQ(trimmed("\xC2\xA0x"), "\xC2\xA0x");
}

TEST(AsciiText, ChangesTheCaseOfAsciiLettersAlone) {
    EXPECT_EQ(toUpperAscii("single_Choice 1"), "SINGLE_CHOICE 1");
    EXPECT_EQ(toLowerAscii("TRUE \xC3\x9C"), "true \xC3\x9C");
}

}  // namespace
}  // namespace trainer
