/*
 * Checks how a MailMessage is turned into mail text and checks the helpers around it. renderMail
 * gives header lines and a base64 body, all joined by CR LF. mailDate formats a time point as a
 * UTC mail date, newMessageId makes bracketed ids for a domain, and isPlainMailAddress and
 * mailDomain check and split addresses. sampleMessage supplies one fixed message that single tests
 * change field by field. fromLines cuts the rendered From header back into its folded lines.
 */
#include "domain/mail/mail_message.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace trainer {
namespace {

using std::chrono::sys_days;
using namespace std::chrono_literals;

// sys_days counts whole days from the epoch in UTC, so adding the time of day gives a UTC instant;
// for example, 2024-01-02 plus 15h 4min 5s is the Date header of the first test.
std::chrono::system_clock::time_point at(std::chrono::year_month_day day,
                                         std::chrono::seconds time) {
    return sys_days(day) + time;
}

MailMessage sampleMessage() {
    // The non-ASCII subject and body, and the LF line ends in the body, make one render exercise
    // both encoded words and line-end conversion.
    return {.fromName = "Lumora Feedback",
            .fromAddress = "support@esterby.example",
            .to = "support@esterby.example",
            .replyTo = "learner@trainer.example",
            .subject = "App Feedback: Prüfung",
            .body = "Zeile 1\nZeile 2 ü\n",
            .date = at(std::chrono::year{2024} / 1 / 2, 15h + 4min + 5s),
            .messageId = "<abc@esterby.example>"};
}

TEST(MailMessage, RendersMimeHeadersAndABase64BodyWithCrLf) {
    // The ü forces the subject into an encoded word. The body's LF ends become CR LF before
    // base64, so they are encoded inside the body, and the base64 line gets its own closing CR LF.
    EXPECT_EQ(renderMail(sampleMessage()),
              "Date: Tue, 02 Jan 2024 15:04:05 +0000\r\n"
              "From: Lumora Feedback <support@esterby.example>\r\n"
              "To: support@esterby.example\r\n"
              "Reply-To: learner@trainer.example\r\n"
              "Subject: =?UTF-8?B?QXBwIEZlZWRiYWNrOiBQcsO8ZnVuZw==?=\r\n"
              "Message-ID: <abc@esterby.example>\r\n"
              "MIME-Version: 1.0\r\n"
              "Content-Type: text/plain; charset=UTF-8\r\n"
              "Content-Transfer-Encoding: base64\r\n"
              "\r\n"
              "WmVpbGUgMQ0KWmVpbGUgMiDDvA0K\r\n");
}

TEST(MailMessage, NoValueCanAddAHeader) {
    MailMessage message = sampleMessage();
    // Each header value gets a CR LF, a lone LF or a lone CR, so every kind of break is tried
    // against a different header.
    message.subject = "Bug\r\nBcc: someone@else.example";
    message.fromName = "Name\nBcc: a@b.example";
    message.to = "support@esterby.example\r\nBcc: c@d.example";
    message.replyTo = "learner@trainer.example\rBcc: e@f.example";
    const std::string text = renderMail(message);
    // A break directly before Bcc would start a new header line.
    EXPECT_EQ(text.find("\nBcc"), std::string::npos) << text;
    // A lone CR before the B could also be read as a line end by some mail software.
    EXPECT_EQ(text.find("\rB"), std::string::npos) << text;
}

// The From header's lines, each without its CR LF.
std::vector<std::string> fromLines(const MailMessage& message) {
    const std::string text = renderMail(message);
    std::vector<std::string> lines;
    // Searching with the leading CR LF matches only a header that starts a line; the +2 skips that
    // CR LF.
    std::size_t start = text.find("\r\nFrom: ") + 2;
    // After the first line, each further line that begins with a space is a folded continuation of
    // From, so the loop stops at the first line that does not.
    do {
        const std::size_t end = text.find("\r\n", start);
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    } while (text[start] == ' ');
    return lines;
}

// The first case fits one line. In the second, the address moves to a continuation line. In the
// third, the name is split into two encoded words so that no line passes 76 characters.
TEST(MailMessage, SenderLinesWithEncodedWordsStayWithin76Characters) {
    const struct {
        const char* name;
        const char* address;
        std::vector<std::string> lines;
    } cases[] = {
        {"Prüfung",
         "support@esterby.example",
         {"From: =?UTF-8?B?UHLDvGZ1bmc=?= <support@esterby.example>"}},
        {"Prüfungstrainer Esterby, Team",
         "trainer-feedback@esterby.example",
         {"From: =?UTF-8?B?UHLDvGZ1bmdzdHJhaW5lciBFc3RlcmJ5LCBUZWFt?=",
          " <trainer-feedback@esterby.example>"}},
        {"Übungsgruppe Netzwerke und Sicherheit, Jahrgang 2026",
         "a@b.example",
         {"From: =?UTF-8?B?w5xidW5nc2dydXBwZSBOZXR6d2Vya2UgdW5kIFNpY2hlcmhl?=",
          " =?UTF-8?B?aXQsIEphaHJnYW5nIDIwMjY=?= <a@b.example>"}},
    };
    for (const auto& c : cases) {
        MailMessage message = sampleMessage();
        message.fromName = c.name;
        message.fromAddress = c.address;
        EXPECT_EQ(fromLines(message), c.lines) << c.name;
    }
}

// The epoch was a Thursday. The 999 ms case shows that fractions are cut, not rounded. One second
// before the epoch shows that times before 1970 round down to the previous day.
TEST(MailMessage, DatesAreUtcInMailForm) {
    EXPECT_EQ(mailDate(std::chrono::system_clock::time_point{}), "Thu, 01 Jan 1970 00:00:00 +0000");
    EXPECT_EQ(mailDate(at(std::chrono::year{2024} / 2 / 29, 23h + 59min + 59s) + 999ms),
              "Thu, 29 Feb 2024 23:59:59 +0000");
    EXPECT_EQ(mailDate(std::chrono::system_clock::time_point{} - 1s),
              "Wed, 31 Dec 1969 23:59:59 +0000");
}

TEST(MailMessage, MessageIdsAreFreshAndNameTheDomain) {
    std::set<std::string> ids;
    for (int i = 0; i < 50; ++i) {
        const std::string id = newMessageId("esterby.example");
        EXPECT_EQ(id.front(), '<');
        // One character for the opening bracket, 32 characters of id, then the at sign, the domain
        // and the closing bracket.
        EXPECT_EQ(id.size(), 1 + 32 + std::string("@esterby.example>").size()) << id;
        EXPECT_TRUE(id.ends_with("@esterby.example>")) << id;
        ids.insert(id);
    }
    // All 50 ids must differ, so none is reused within a run.
    EXPECT_EQ(ids.size(), 50u);
}

TEST(MailMessage, PlainAddressesOnly) {
    for (const char* good : {"support@esterby.example", "a.b+c@x-y.example"}) {
        EXPECT_TRUE(isPlainMailAddress(good)) << good;
    }
    // Rejected forms include a missing part, a second at sign, a space, angle brackets, quotes, a
    // list, non-ASCII text, and an address carrying a CR LF and a further SMTP command.
    for (const char* bad : {"", "support", "@x.example", "a@", "a@b@c", "a b@c.example",
                            "<a@b.example>", "a@b.example>\r\nRCPT TO:<c@d.example",
                            "\"a\"@b.example", "a@b.example,c@d.example", "müller@b.example"}) {
        EXPECT_FALSE(isPlainMailAddress(bad)) << bad;
    }
    // mailDomain gives the text after the at sign.
    EXPECT_EQ(mailDomain("support@esterby.example"), "esterby.example");
}

}  // namespace
}  // namespace trainer
