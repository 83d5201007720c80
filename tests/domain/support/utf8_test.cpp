/*
 * Checks the utf8 helpers: validation, repair with replacement characters, conversion between
 * Latin-1 and UTF-8, conversion from Windows-1252, cutting by characters, bytes or UTF-16 units,
 * and trimming Unicode white space. sanitize and sanitizeOwned must give the same text. Every cut
 * must end on a character boundary, so its result stays valid. replacements builds an expected
 * text as a run of replacement characters.
 */
#include "domain/support/utf8.h"

#include <gtest/gtest.h>

#include <ostream>

namespace trainer {
namespace {

constexpr const char* kReplacement = "\xEF\xBF\xBD";

std::string replacements(int count) {
    std::string text;
    for (int index = 0; index < count; ++index) {
        text += kReplacement;
    }
    return text;
}

TEST(Utf8, WellFormedTextIsValidAndKept) {
    const std::string text =
        "Gr\xC3\xBC\xC3\x9F"
        "e \xE2\x82\xAC \xF0\x9F\x98\x80";
    EXPECT_TRUE(utf8::isValid(text));
    EXPECT_EQ(utf8::sanitize(text), text);
}

TEST(Utf8, EachMalformedSequenceBecomesOneReplacement) {
    // A truncated sequence gives one replacement, but an overlong form, a surrogate or a value
    // above the range gives one replacement per byte, since none of its bytes can start a valid
    // sequence.
    const std::pair<std::string, std::string> cases[] = {
        {"\x80", replacements(1)},         // lone continuation byte
        {"a\xC3", "a" + replacements(1)},  // cut off at the end
        {"\xE2\x82"
         "A",
         replacements(1) + "A"},                // truncated three-byte sequence
        {"\xC0\xAF", replacements(2)},          // overlong form
        {"\xED\xA0\x80", replacements(3)},      // surrogate
        {"\xF4\x90\x80\x80", replacements(4)},  // above U+10FFFF
        {"\xFF\xFE", replacements(2)},          // bytes never used
        {"\xF0\x9F\x98"
         "x",
         replacements(1) + "x"},  // truncated four-byte sequence
    };
    for (const auto& [bytes, expected] : cases) {
        SCOPED_TRACE(::testing::PrintToString(bytes));
        EXPECT_FALSE(utf8::isValid(bytes));
        EXPECT_EQ(utf8::sanitize(bytes), expected);
    }
}

// ASCII is skipped eight bytes at a time: a sequence at any place within or across those words,
// and one after a run of ASCII of any length, is still found and judged.
TEST(Utf8, FindsSequencesAtEveryPlaceAfterRunsOfAscii) {
    const std::pair<std::string, std::string> sequences[] = {
        {"\x80", replacements(1)},                 // malformed
        {"\xE2\x82", replacements(1)},             // truncated, at the very end
        {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},  // well-formed, four bytes
        {"\xC3\xBC", "\xC3\xBC"},                  // well-formed, two bytes
    };
    for (const auto& [bytes, repaired] : sequences) {
        // before runs from 0 to 17 so the sequence starts at every offset of two eight-byte words
        // and one more; after of 0, 1 and 9 puts it at the very end, before a single byte, or
        // before more than a full word.
        for (std::size_t before = 0; before <= 17; ++before) {
            for (const std::size_t after : {std::size_t{0}, std::size_t{1}, std::size_t{9}}) {
                const std::string ascii(before, 'a');
                const std::string tail(after, 'z');
                const std::string text = ascii + bytes + tail;
                SCOPED_TRACE(::testing::PrintToString(text));
                // isValid holds exactly for the well-formed sequences, which repair leaves
                // unchanged.
                EXPECT_EQ(utf8::isValid(text), bytes == repaired);
                EXPECT_EQ(utf8::sanitize(text), ascii + repaired + tail);
                EXPECT_EQ(utf8::sanitizeOwned(text), ascii + repaired + tail);
            }
        }
    }
}

TEST(Utf8, OwnedRepairGivesTheSameTextAsTheCopyingOne) {
    // The cases are empty, pure ASCII, valid non-ASCII, several faults in a row, and a fault after
    // a long ASCII run.
    const std::string cases[] = {"", "plain ASCII only",
                                 "Gr\xC3\xBC\xC3\x9F"
                                 "e",
                                 "a\xFF\xFE"
                                 "b\xC3",
                                 std::string(40, 'x') + "\xED\xA0\x80"};
    for (const std::string& bytes : cases) {
        SCOPED_TRACE(::testing::PrintToString(bytes));
        EXPECT_EQ(utf8::sanitizeOwned(bytes), utf8::sanitize(bytes));
    }
}

TEST(Utf8, Latin1RoundTripsEveryByte) {
    std::string bytes;
    for (int value = 0; value < 256; ++value) {
        bytes += static_cast<char>(value);
    }
    // Each byte from 0 to 255 maps to one character, so converting back restores the input
    // exactly.
    const std::string text = utf8::latin1ToUtf8(bytes);
    EXPECT_TRUE(utf8::isValid(text));
    EXPECT_EQ(utf8::latin1ToUtf8("caf\xE9"), "caf\xC3\xA9");
    EXPECT_EQ(utf8::utf8ToLatin1(text), bytes);
}

// character is the expected UTF-8 for byte; the Undefined entries expect the control character
// with the same value, as Latin-1 gives.
struct Windows1252Byte {
    const char* name;
    char byte;
    const char* character;  // UTF-8
};

void PrintTo(const Windows1252Byte& testCase, std::ostream* out) {
    *out << testCase.name;
}

// Every byte of 0x80 to 0x9F, where Windows-1252 differs from ISO 8859-1, and bytes around them.
const Windows1252Byte kWindows1252Bytes[] = {
    {"Euro", '\x80', "\u20AC"},
    {"UndefinedX81", '\x81', "\u0081"},
    {"LowSingleQuote", '\x82', "\u201A"},
    {"FHook", '\x83', "\u0192"},
    {"LowDoubleQuote", '\x84', "\u201E"},
    {"Ellipsis", '\x85', "\u2026"},
    {"Dagger", '\x86', "\u2020"},
    {"DoubleDagger", '\x87', "\u2021"},
    {"Circumflex", '\x88', "\u02C6"},
    {"PerMille", '\x89', "\u2030"},
    {"SCaron", '\x8A', "\u0160"},
    {"SingleLeftAngleQuote", '\x8B', "\u2039"},
    {"OELigature", '\x8C', "\u0152"},
    {"UndefinedX8D", '\x8D', "\u008D"},
    {"ZCaron", '\x8E', "\u017D"},
    {"UndefinedX8F", '\x8F', "\u008F"},
    {"UndefinedX90", '\x90', "\u0090"},
    {"LeftSingleQuote", '\x91', "\u2018"},
    {"RightSingleQuote", '\x92', "\u2019"},
    {"LeftDoubleQuote", '\x93', "\u201C"},
    {"RightDoubleQuote", '\x94', "\u201D"},
    {"Bullet", '\x95', "\u2022"},
    {"EnDash", '\x96', "\u2013"},
    {"EmDash", '\x97', "\u2014"},
    {"SmallTilde", '\x98', "\u02DC"},
    {"TradeMark", '\x99', "\u2122"},
    {"SmallSCaron", '\x9A', "\u0161"},
    {"SingleRightAngleQuote", '\x9B', "\u203A"},
    {"SmallOELigature", '\x9C', "\u0153"},
    {"UndefinedX9D", '\x9D', "\u009D"},
    {"SmallZCaron", '\x9E', "\u017E"},
    {"YDiaeresis", '\x9F', "\u0178"},
    {"Delete", '\x7F', "\x7F"},
    {"NoBreakSpace", '\xA0', "\u00A0"},
    {"EWithAcute", '\xE9', "\u00E9"},
    {"SmallYDiaeresis", '\xFF', "\u00FF"},
};

class Windows1252 : public ::testing::TestWithParam<Windows1252Byte> {};

TEST_P(Windows1252, ByteBecomesItsCharacter) {
    // The byte sits between 'a' and 'b', so a conversion that dropped or changed a neighbour would
    // show.
    const std::string bytes{'a', GetParam().byte, 'b'};
    EXPECT_EQ(utf8::windows1252ToUtf8(bytes), std::string("a") + GetParam().character + "b");
}

INSTANTIATE_TEST_SUITE_P(Bytes, Windows1252, ::testing::ValuesIn(kWindows1252Bytes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Utf8, Windows1252EqualsLatin1OutsideItsOwnBytes) {
    for (int value = 0; value < 256; ++value) {
        // This range is covered character by character by the parameterized table.
        if (value >= 0x80 && value <= 0x9F) {
            continue;
        }
        const std::string byte(1, static_cast<char>(value));
        EXPECT_EQ(utf8::windows1252ToUtf8(byte), utf8::latin1ToUtf8(byte)) << value;
    }
}

TEST(Utf8, CharactersAboveLatin1HaveNoByteForm) {
    // utf8ToLatin1 gives nullopt for any character above U+00FF and for malformed input instead of
    // returning a partial result.
    EXPECT_EQ(utf8::utf8ToLatin1("\xE2\x82\xAC"), std::nullopt);  // the euro sign
    EXPECT_EQ(utf8::utf8ToLatin1("a\xFF"), std::nullopt);         // malformed
    EXPECT_EQ(utf8::utf8ToLatin1("\xC3\xBF"), "\xFF");
}

TEST(Utf8, CutsOnCharacterBoundaries) {
    const std::string text =
        "a\xC3\xBC\xE2\x82\xAC\xF0\x9F\x98\x80"
        "b";  // a ü € 😀 b
    // Counts are characters, not bytes: 2 keeps a and the two-byte character after it.
    EXPECT_EQ(utf8::cutToCharacters(text, 0), "");
    EXPECT_EQ(utf8::cutToCharacters(text, 2), "a\xC3\xBC");
    EXPECT_EQ(utf8::cutToCharacters(text, 4), "a\xC3\xBC\xE2\x82\xAC\xF0\x9F\x98\x80");
    // A count equal to or above the number of characters returns the whole text.
    EXPECT_EQ(utf8::cutToCharacters(text, 5), text);
    EXPECT_EQ(utf8::cutToCharacters(text, 100), text);
    for (std::size_t count = 0; count <= 5; ++count) {
        EXPECT_TRUE(utf8::isValid(utf8::cutToCharacters(text, count)));
    }
}

TEST(Utf8, CutsToABoundOfBytesWithoutSplittingACharacter) {
    const std::string text =
        "a\xC3\xBC\xE2\x82\xAC\xF0\x9F\x98\x80"
        "b";  // a ü € 😀 b: 1 + 2 + 3 + 4 + 1 bytes
    EXPECT_EQ(utf8::cutToBytes(text, 0), "");
    // A bound of 2 would split the two-byte character, so only a is kept.
    EXPECT_EQ(utf8::cutToBytes(text, 2), "a");
    EXPECT_EQ(utf8::cutToBytes(text, 6), "a\xC3\xBC\xE2\x82\xAC");
    // 9 bytes end inside the four-byte character, so the cut falls back to 6.
    EXPECT_EQ(utf8::cutToBytes(text, 9), "a\xC3\xBC\xE2\x82\xAC");
    EXPECT_EQ(utf8::cutToBytes(text, 11), text);
    EXPECT_EQ(utf8::cutToBytes("\xFF\x80", 1), "\xFF");  // malformed bytes are kept one by one
}

TEST(Utf8, CountsAndCutsInUtf16UnitsWithoutSplittingACharacter) {
    const std::string text =
        "a\xC3\xBC\xE2\x82\xAC\xF0\x9F\x98\x80"
        "b";  // a ü € 😀 b: 1 + 1 + 1 + 2 + 1 units
    EXPECT_EQ(utf8::utf16Length(text), 6u);
    EXPECT_EQ(utf8::utf16Length("a\xFF"), 2u);  // a malformed byte counts as one U+FFFD
    // 3 units take a and the next two characters, one unit each.
    EXPECT_EQ(utf8::cutToUtf16Units(text, 3), "a\xC3\xBC\xE2\x82\xAC");
    EXPECT_EQ(utf8::cutToUtf16Units(text, 4), "a\xC3\xBC\xE2\x82\xAC");  // 😀 needs two
    EXPECT_EQ(utf8::cutToUtf16Units(text, 5), "a\xC3\xBC\xE2\x82\xAC\xF0\x9F\x98\x80");
    EXPECT_EQ(utf8::cutToUtf16Units(text, 6), text);
}

TEST(Utf8, TrimsUnicodeWhiteSpaceOnBothEndsOnly) {
    // Trimming stops at the first non-white character from each end; the zero-width space does not
    // count as white space, so it stays.
    const std::pair<std::string, std::string> cases[] = {
        {"  a  b \t", "a  b"},
        {"\r\n\v\f", ""},
        {"", ""},
        {"\xC2\xA0no-break\xC2\xA0", "no-break"},  // U+00A0
        {"\xE2\x80\x83"
         "em\xE2\x80\x8A",
         "em"},                                      // U+2003, U+200A
        {"\xE3\x80\x80wide\xE2\x80\xA8", "wide"},    // U+3000, U+2028
        {"\xC2\x85next\xE2\x80\xAF", "next"},        // U+0085, U+202F
        {"\xC3\xBC \xC3\xBC", "\xC3\xBC \xC3\xBC"},  // inner blanks stay
        {"\xE2\x80\x8Bzero width\xE2\x80\x8B", "\xE2\x80\x8Bzero width\xE2\x80\x8B"},  // U+200B
        {" \xFF ", "\xFF"},  // a malformed byte is not white space
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(::testing::PrintToString(text));
        EXPECT_EQ(utf8::trimWhiteSpace(text), expected);
    }
}

}  // namespace
}  // namespace trainer
