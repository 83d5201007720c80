/*
 * Checks the MIME helpers used for mail headers and bodies. headerValue and displayName strip line
 * breaks and turn anything that is not short printable ASCII into UTF-8 base64 encoded words,
 * folded to fit 76-character lines. withCrLf makes every line end CR LF, and base64Body encodes a
 * body in 76-character lines. splitCrLf cuts the output into lines so that line lengths and
 * contents can be checked.
 */
#include "domain/mail/mime_encoding.h"

#include <gtest/gtest.h>

#include <vector>

#include "domain/support/base64.h"

namespace trainer::mime {
namespace {

// The text after the last CR LF is always pushed, so a text ending in CR LF yields a final empty
// string; for example, "a\r\nb\r\n" gives a, b and an empty string.
std::vector<std::string> splitCrLf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
        lines.push_back(text.substr(start, end - start));
    }
    lines.push_back(text.substr(start));
    return lines;
}

TEST(MimeEncoding, HeaderValuesLoseEveryCrAndLf) {
    const std::string injected = "Bug\r\nBcc: someone@else.example\nX-A: 1\r";
    // Once the breaks are gone, the rest is printable ASCII, so it stays plain and unencoded.
    EXPECT_EQ(headerValue(injected), "BugBcc: someone@else.exampleX-A: 1");
    EXPECT_EQ(displayName("Lumora\r\nFeedback"), "LumoraFeedback");
    EXPECT_EQ(removeLineBreaks("a\rb\nc"), "abc");
}

// "=?" could look like the start of an encoded word, and a tab is not printable, so both are
// encoded. Empty input stays empty.
TEST(MimeEncoding, OnlyShortPrintableAsciiStaysPlain) {
    struct Case {
        std::string text;
        std::string wire;
    };
    const std::vector<Case> cases{
        {"App Feedback: Bug", "App Feedback: Bug"},
        {"Prüfung", "=?UTF-8?B?UHLDvGZ1bmc=?="},
        {"a=?b", "=?UTF-8?B?YT0/Yg==?="},
        {"tab\there", "=?UTF-8?B?dGFiCWhlcmU=?="},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(headerValue(c.text), c.wire) << c.text;
    }
}

TEST(MimeEncoding, LongValuesFoldIntoShortWordsOfWholeCharacters) {
    std::string text = "App Feedback: ";
    for (int i = 0; i < 20; ++i) {
        // ö and ß take two bytes each and € takes three, so a careless split could land inside a
        // character.
        text += "Größe €";
    }
    const std::vector<std::string> lines = splitCrLf("Reply-To: " + headerValue(text));
    ASSERT_GT(lines.size(), 3u);
    std::string decoded;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The limit counts the "Reply-To: " prefix on the first line and the leading space on each
        // folded line.
        EXPECT_LE(lines[i].size(), 76u) << lines[i];
        const std::string prefix = i == 0 ? "Reply-To: =?UTF-8?B?" : " =?UTF-8?B?";
        ASSERT_EQ(lines[i].rfind(prefix, 0), 0u) << lines[i];
        ASSERT_EQ(lines[i].substr(lines[i].size() - 2), "?=");
        const std::string word =
            base64Decode(lines[i].substr(prefix.size(), lines[i].size() - prefix.size() - 2));
        // Masking with 0xC0 gives 0x80 only for a UTF-8 continuation byte, so a word starting with
        // one means a character was split between words.
        EXPECT_NE(static_cast<unsigned char>(word.front()) & 0xC0, 0x80)
            << "split inside a character";
        decoded += word;
    }
    // Joining the decoded words must give back the whole text with no byte lost or doubled.
    EXPECT_EQ(decoded, text);
}

TEST(MimeEncoding, DisplayNamesAreQuotedOnlyWhenTheyHoldSpecials) {
    EXPECT_EQ(displayName("Lumora Feedback"), "Lumora Feedback");
    // A comma forces quoting. Inside quotes, each double quote and backslash gets a backslash in
    // front, as the next case shows. Non-ASCII is encoded rather than quoted.
    EXPECT_EQ(displayName("Test Desk, Exams"), "\"Test Desk, Exams\"");
    EXPECT_EQ(displayName("Say \"hi\" \\ bye"), "\"Say \\\"hi\\\" \\\\ bye\"");
    EXPECT_EQ(displayName("Müller"), "=?UTF-8?B?TcO8bGxlcg==?=");
}

TEST(MimeEncoding, EveryLineEndBecomesCrLf) {
    // An existing CR LF stays as one line end, a lone CR or a lone LF each become CR LF, and two
    // LFs give two line ends.
    EXPECT_EQ(withCrLf("a\nb\r\nc\rd\n\ne\n"), "a\r\nb\r\nc\r\nd\r\n\r\ne\r\n");
    EXPECT_EQ(withCrLf("no line end"), "no line end");
}

TEST(MimeEncoding, BodyIsBase64InLinesOf76) {
    EXPECT_EQ(base64Body(""), "");
    const std::string oneLine = base64Body(std::string(57, 'x'));
    // 57 bytes encode to exactly 76 base64 characters (57 / 3 × 4), plus the CR LF, which makes
    // 78.
    EXPECT_EQ(oneLine.size(), 78u);
    EXPECT_EQ(oneLine.find("\r\n"), 76u);
    // 58 bytes plus the two bytes of ü make 60 bytes, or 80 characters: a full line of 76 and a
    // line of 4.
    const std::string body = base64Body(std::string(58, 'x') + "ü");
    const std::vector<std::string> lines = splitCrLf(body);
    ASSERT_EQ(lines.size(), 3u);  // two lines, then nothing after the last CR LF
    EXPECT_EQ(lines[0].size(), 76u);
    EXPECT_EQ(lines[2], "");
    EXPECT_EQ(base64Decode(lines[0] + lines[1]), std::string(58, 'x') + "ü");
}

}  // namespace
}  // namespace trainer::mime
