#include "domain/mail/smtp_reply_watch.h"

namespace trainer {
namespace {

constexpr int kFarewell = 221;  // the reply to QUIT

// The three-digit code of a reply line; 0 when the line does not start with one.
int replyCode(std::string_view line) {
    if (line.size() < 3) {
        return 0;
    }
    int code = 0;
    for (const char c : line.substr(0, 3)) {
        if (c < '0' || c > '9') {
            return 0;
        }
        code = code * 10 + (c - '0');
    }
    return code;
}

// The last line of a reply has a blank (or nothing) after its code; the others a hyphen.
bool endsReply(std::string_view line) {
    return line.size() == 3 || line[3] == ' ';
}

// An EHLO line naming the AUTH extension, written as libcurl recognises it.
bool offersAuth(std::string_view line) {
    return line.size() > 4 && line.substr(4).starts_with("AUTH ");
}

}  // namespace

bool SmtpReplyWatch::take(std::string_view line) {
    const int code = replyCode(line);
    if (code != kFarewell) {
        m_lastReply = std::string(line);
    }
    if (code >= 400 && m_refusal.empty()) {
        m_refusal = std::string(line);
    }
    const bool tlsUp = m_tlsGreetings >= 2;
    if (tlsUp && !m_capabilitiesChecked && code / 100 == 2) {
        m_authOffered = m_authOffered || offersAuth(line);
    }
    if (!endsReply(line)) {
        return true;
    }
    if (code == 220 && !tlsUp) {
        ++m_tlsGreetings;
        return true;
    }
    if (code == 235) {
        m_authenticated = true;
        return true;
    }
    if (tlsUp && code / 100 == 2 && code != kFarewell) {
        // The first success after the upgrade lists the capabilities; any later one before a
        // login would be the relay taking the sender of an unauthenticated mail.
        if (!m_capabilitiesChecked) {
            m_capabilitiesChecked = true;
            return m_authOffered || stop();
        }
        return m_authenticated || stop();
    }
    return true;
}

bool SmtpReplyWatch::stop() {
    m_refusedUnauthenticated = true;
    return false;
}

}  // namespace trainer
