#pragma once

// Follows the relay's replies, one line at a time as libcurl hands them over, for what libcurl
// cannot be told: it logs in only when the relay offers AUTH and otherwise goes on to MAIL, so
// the session is stopped when the secured relay offers no login; it keeps the relay's own
// refusal, which later replies (the one to QUIT) would hide, with the step it answered; and it
// knows from the order of the replies which step of the dialogue the relay answers next.

#include <string>
#include <string_view>

namespace trainer {

// The steps of one send, in order, each named by what the client says or awaits.
enum class SmtpStep {
    opening,    // the relay's own greeting on connection
    greeting,   // the client's EHLO, in the clear and again after STARTTLS
    startTls,   // the upgrade to TLS
    login,      // AUTH and its continuations
    sender,     // MAIL FROM
    recipient,  // RCPT TO
    data,       // DATA, answered with the go-ahead for the message
    message,    // the message and its final dot
    finished,   // the message's final reply came
};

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
    // That refusal was for good (5xx) and of the greeting, the login or the sender: the relay will
    // refuse the same again until the installation's mail settings or its own change.
    bool refusedSettings() const;
    // The latest reply line before the relay's farewell (221, the reply to QUIT).
    const std::string& lastReply() const { return m_lastReply; }
    // The step whose reply is awaited: `message` once the relay gave the go-ahead for the message
    // and until its final reply.
    SmtpStep step() const { return m_step; }

private:
    bool endReply(int code);
    bool stop();

    SmtpStep m_step = SmtpStep::opening;
    SmtpStep m_refusedAt = SmtpStep::opening;
    bool m_tlsUp = false;
    bool m_authOffered = false;
    bool m_authenticated = false;
    bool m_refusedUnauthenticated = false;
    std::string m_refusal;
    std::string m_lastReply;
};

}  // namespace trainer
