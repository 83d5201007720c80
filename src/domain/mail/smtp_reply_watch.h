#pragma once

// Follows the relay's replies, one line at a time as libcurl hands them over, for what libcurl
// cannot be told: it logs in only when the relay offers AUTH and otherwise goes on to MAIL, so
// the session is stopped when the secured relay offers no login; and it keeps the relay's own
// refusal, which later replies (the one to QUIT) would hide.

#include <string>
#include <string_view>

namespace trainer {

class SmtpReplyWatch {
public:
    // Takes one reply line ("250-AUTH LOGIN PLAIN", "550 5.1.1 ..."). False when the session must
    // stop before libcurl's next command: the relay's capabilities after STARTTLS name no AUTH,
    // or it is about to take a mail that no login preceded.
    bool take(std::string_view line);

    // A reply 235 (authentication succeeded) was seen.
    bool authenticated() const { return m_authenticated; }
    // The session was stopped because the relay offered no login.
    bool refusedUnauthenticated() const { return m_refusedUnauthenticated; }
    // The first reply line that refused something (4xx or 5xx); empty when none did.
    const std::string& refusal() const { return m_refusal; }
    // The latest reply line before the relay's farewell (221, the reply to QUIT).
    const std::string& lastReply() const { return m_lastReply; }

private:
    bool stop();

    int m_tlsGreetings = 0;  // final 220 replies: the greeting, then the go-ahead for TLS
    bool m_capabilitiesChecked = false;
    bool m_authOffered = false;
    bool m_authenticated = false;
    bool m_refusedUnauthenticated = false;
    std::string m_refusal;
    std::string m_lastReply;
};

}  // namespace trainer
