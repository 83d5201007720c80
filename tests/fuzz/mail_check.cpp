// The mail builder: whatever the fields hold, the text has CR LF line ends only, its headers
// stand in their fixed order, every line with encoded words and every body line stays within 76
// characters, and the subject and the body decode to what was given.

#include <array>
#include <chrono>
#include <string>
#include <vector>

#include "domain/mail/mail_message.h"
#include "domain/support/base64.h"
#include "domain/support/utf8.h"
#include "tests/fuzz/fuzz_checks.h"
#include "tests/fuzz/property.h"

namespace trainer::fuzz {
namespace {

constexpr std::size_t kLineLimit = 76;
constexpr std::string_view kWordStart = "=?UTF-8?B?";
constexpr std::string_view kWordEnd = "?=";
constexpr std::array<std::string_view, 9> kHeaderOrder{
    "Date",         "From",         "To",
    "Reply-To",     "Subject",      "Message-ID",
    "MIME-Version", "Content-Type", "Content-Transfer-Encoding"};

// The input cut at NUL bytes into the fields of a message; the digits of the eighth piece are the
// date, in seconds from 1970 (before it when the piece starts with "-").
MailMessage messageFrom(std::string_view input) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (fields.size() < 7) {
        const std::size_t end = input.find('\0', start);
        fields.emplace_back(input.substr(start, end == input.npos ? input.npos : end - start));
        start = end == input.npos ? input.size() : end + 1;
    }
    // Within the range of the system clock's nanoseconds, about 292 years either side of 1970.
    long long seconds = 0;
    for (char c : input.substr(start, 12)) {
        if (c >= '0' && c <= '9') {
            seconds = seconds * 10 + (c - '0');
        }
    }
    seconds %= 9'000'000'000;
    if (input.substr(start).starts_with('-')) {
        seconds = -seconds;
    }
    return {.fromName = fields[0],
            .fromAddress = fields[1],
            .to = fields[2],
            .replyTo = fields[3],
            .subject = fields[4],
            .body = fields[6],
            .date = std::chrono::system_clock::time_point(std::chrono::seconds(seconds)),
            .messageId = fields[5]};
}

std::vector<std::string_view> crLfLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find("\r\n");
        require(end != text.npos, "every line ends with CR LF");
        lines.push_back(text.substr(0, end));
        text.remove_prefix(end + 2);
    }
    return lines;
}

std::string withoutLineBreaks(std::string_view text) {
    std::string result;
    for (char c : text) {
        if (c != '\r' && c != '\n') {
            result += c;
        }
    }
    return result;
}

// CR LF, a lone CR and a lone LF each become one CR LF.
std::string crLfText(std::string_view text) {
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' || text[i] == '\n') {
            result += "\r\n";
            i += text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n';
        } else {
            result += text[i];
        }
    }
    return result;
}

struct HeaderField {
    std::string_view name;
    std::vector<std::string_view> lines;  // the first with "Name: ", then the continuations
};

std::vector<HeaderField> headerFields(const std::vector<std::string_view>& lines) {
    std::vector<HeaderField> fields;
    for (const std::string_view line : lines) {
        if (line.starts_with(' ')) {
            require(!fields.empty(), "a continuation follows a header");
            fields.back().lines.push_back(line);
            continue;
        }
        const std::size_t colon = line.find(": ");
        require(colon != line.npos, "a header line is a name and a value");
        fields.push_back({line.substr(0, colon), {line}});
    }
    return fields;
}

// The value of a field, each line without its "Name: " or leading blank.
std::vector<std::string_view> valueLines(const HeaderField& field) {
    std::vector<std::string_view> values;
    for (std::size_t i = 0; i < field.lines.size(); ++i) {
        values.push_back(field.lines[i].substr(i == 0 ? field.name.size() + 2 : 1));
    }
    return values;
}

void requireEncodedLinesFit(const HeaderField& field) {
    const std::vector<std::string_view> values = valueLines(field);
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (values[i].starts_with(kWordStart)) {
            require(field.lines[i].size() <= kLineLimit,
                    "a line with encoded words has at most 76 characters", field.lines[i]);
        }
    }
}

// The bytes of a line that is one encoded word.
std::string decodedWord(std::string_view value) {
    require(value.starts_with(kWordStart) && value.ends_with(kWordEnd) &&
                value.size() >= kWordStart.size() + kWordEnd.size(),
            "an encoded value is one encoded word a line", value);
    return base64Decode(
        value.substr(kWordStart.size(), value.size() - kWordStart.size() - kWordEnd.size()));
}

void requireSubject(const HeaderField& field, std::string_view subject) {
    const std::string expected = withoutLineBreaks(subject);
    const std::vector<std::string_view> values = valueLines(field);
    if (!values.front().starts_with(kWordStart)) {
        require(values.size() == 1 && values.front() == expected, "a plain subject as given");
        return;
    }
    std::string decoded;
    for (const std::string_view value : values) {
        const std::string word = decodedWord(value);
        require(!utf8::isValid(expected) || utf8::isValid(word),
                "each word holds whole characters");
        decoded += word;
    }
    require(decoded == expected, "the subject's words decode to the subject");
}

void requireBody(const std::vector<std::string_view>& lines, std::string_view body) {
    std::string encoded;
    for (const std::string_view line : lines) {
        require(!line.empty() && line.size() <= kLineLimit, "a body line has 1 to 76 characters");
        encoded += line;
    }
    require(base64Decode(encoded) == crLfText(body), "the body decodes to the text with CR LF");
}

}  // namespace

void checkMail(std::string_view input) {
    const MailMessage message = messageFrom(input);
    const std::string text = renderMail(message);
    for (std::size_t i = 0; i < text.size(); ++i) {
        require(text[i] != '\r' || (i + 1 < text.size() && text[i + 1] == '\n'), "no bare CR",
                text);
        require(text[i] != '\n' || (i > 0 && text[i - 1] == '\r'), "no bare LF", text);
    }
    const std::size_t blank = text.find("\r\n\r\n");
    require(blank != text.npos, "a blank line ends the headers");
    const std::vector<HeaderField> fields =
        headerFields(crLfLines(std::string_view(text).substr(0, blank + 2)));
    require(fields.size() == kHeaderOrder.size(), "nine headers", text);
    for (std::size_t i = 0; i < fields.size(); ++i) {
        require(fields[i].name == kHeaderOrder[i], "the headers stand in order", text);
    }
    require(fields[0].lines.size() == 1 && fields[0].lines[0].ends_with(" +0000"),
            "the date is one line in UTC");
    requireEncodedLinesFit(fields[1]);
    requireEncodedLinesFit(fields[4]);
    requireSubject(fields[4], message.subject);
    requireBody(crLfLines(std::string_view(text).substr(blank + 4)), message.body);
}

}  // namespace trainer::fuzz
