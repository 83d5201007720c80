/*
 * Turns a MailMessage into the text handed to an SMTP relay: fixed headers in a fixed order, each
 * ended by CR LF, with values stripped of line breaks or MIME-encoded by the mime helpers, then an
 * empty line and the base64 body. The same file builds the UTC Date value, random Message-IDs,
 * checks that an address is bare, and splits off its domain.
 */
#include "domain/mail/mail_message.h"

#include <cstdio>
#include <random>

#include "domain/mail/mime_encoding.h"

namespace trainer {
namespace {

constexpr std::string_view kWeekdays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::string_view kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// Adds no check of its own, so callers must pass values that are already free of CR and LF or
// already encoded.
std::string header(std::string_view name, std::string_view value) {
    return std::string(name) + ": " + std::string(value) + "\r\n";
}

std::string address(std::string_view text) {
    return mime::removeLineBreaks(text);
}

// The display name and the address of the sender. A line with encoded words may hold at most
// 76 characters, so the address goes on a line of its own when it would make the line longer.
std::string sender(const MailMessage& message, std::string_view headerName) {
    constexpr std::size_t kEncodedLineLimit = 76;
    const std::string name = mime::displayName(message.fromName);
    const std::string mailbox = "<" + address(message.fromAddress) + ">";
    // The length of the line the address would join. For a bare name "Ann" this is "From: Ann", 9
    // characters; for a folded encoded name it is the part after the last CR LF, including its
    // leading blank.
    const std::size_t lastBreak = name.rfind("\r\n");
    const std::size_t lastLine = lastBreak == std::string::npos
                                     ? headerName.size() + 2 + name.size()
                                     : name.size() - lastBreak - 2;
    const bool encoded = name.starts_with("=?");
    const bool fits = lastLine + 1 + mailbox.size() <= kEncodedLineLimit;
    return name + (encoded && !fits ? "\r\n " : " ") + mailbox;
}

}  // namespace

std::string renderMail(const MailMessage& message) {
    std::string text;
    text += header("Date", mailDate(message.date));
    text += header("From", sender(message, "From"));
    text += header("To", address(message.to));
    text += header("Reply-To", address(message.replyTo));
    text += header("Subject", mime::headerValue(message.subject));
    text += header("Message-ID", address(message.messageId));
    text += header("MIME-Version", "1.0");
    text += header("Content-Type", "text/plain; charset=UTF-8");
    text += header("Content-Transfer-Encoding", "base64");
    text += "\r\n";
    text += mime::base64Body(mime::withCrLf(message.body));
    return text;
}

// Cuts the time to whole seconds, then to whole days. The date comes from the day count, and the
// clock from what is left over.
std::string mailDate(std::chrono::system_clock::time_point time) {
    using namespace std::chrono;
    const auto seconds = floor<std::chrono::seconds>(time);
    const auto days = floor<std::chrono::days>(seconds);
    const year_month_day date{days};
    const hh_mm_ss clock{seconds - days};
    char text[40];
    std::snprintf(text, sizeof text, "%s, %02u %s %04d %02ld:%02ld:%02ld +0000",
                  kWeekdays[weekday{days}.c_encoding()].data(), unsigned(date.day()),
                  kMonths[unsigned(date.month()) - 1].data(), int(date.year()),
                  static_cast<long>(clock.hours().count()),
                  static_cast<long>(clock.minutes().count()),
                  static_cast<long>(clock.seconds().count()));
    return text;
}

// Four 32-bit random values as eight hex digits each give 32 hex digits before the "@".
std::string newMessageId(std::string_view domain) {
    std::random_device random;
    char text[20];
    std::string id = "<";
    for (int part = 0; part < 4; ++part) {
        std::snprintf(text, sizeof text, "%08x", static_cast<unsigned>(random()));
        id += text;
    }
    return id + "@" + std::string(domain) + ">";
}

bool isPlainMailAddress(std::string_view address) {
    const std::size_t at = address.find('@');
    // Refuses "a@", "@b" and "a@b@c": there must be exactly one "@", with something on each side.
    if (at == std::string_view::npos || at == 0 || at + 1 == address.size() ||
        address.find('@', at + 1) != std::string_view::npos) {
        return false;
    }
    for (char c : address) {
        // Any blank, control byte, byte of 0x7F or above, or bracket, quote or separator fails the
        // whole address. So "a b@c" and "<a@b>" are refused.
        if (c <= 0x20 || c > 0x7E ||
            std::string_view("<>()[]\\,;:\"").find(c) != std::string_view::npos) {
            return false;
        }
    }
    return true;
}

// Returns a view into the caller's text, which must outlive it. With no "@" the view is empty.
std::string_view mailDomain(std::string_view address) {
    const std::size_t at = address.find('@');
    return at == std::string_view::npos ? std::string_view() : address.substr(at + 1);
}

}  // namespace trainer
