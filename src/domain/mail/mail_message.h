#pragma once

// One plain-text mail and its text as handed to an SMTP relay: CR LF line ends, UTF-8 with MIME
// headers, a base64 body, and header values that cannot break out of their header.

#include <chrono>
#include <string>
#include <string_view>

namespace trainer {

struct MailMessage {
    std::string fromName;
    std::string fromAddress;
    std::string to;
    std::string replyTo;
    std::string subject;
    std::string body;  // UTF-8 with any line ends
    std::chrono::system_clock::time_point date;
    std::string messageId;  // "<...@...>"
};

std::string renderMail(const MailMessage& message);

// The date as a mail header gives it, in UTC: "Tue, 02 Jan 2024 15:04:05 +0000".
std::string mailDate(std::chrono::system_clock::time_point time);

// A fresh, random "<...@domain>".
std::string newMessageId(std::string_view domain);

// A bare address "local@domain" of printable ASCII without blanks, brackets, quotes or
// separators: nothing that could change the meaning of an address header or SMTP command.
bool isPlainMailAddress(std::string_view address);

// The part after the "@".
std::string_view mailDomain(std::string_view address);

}  // namespace trainer
