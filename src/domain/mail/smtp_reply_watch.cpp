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

// Postfix, as smtpd_delay_reject has it by default, refuses a greeting or a sender only in its
// reply to RCPT TO, and says there which of them it refused.
bool namesGreetingOrSender(std::string_view line) {
    return line.find("Helo command rejected") != std::string_view::npos ||
           line.find("Sender address rejected") != std::string_view::npos;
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
        m_refusedAt = m_step;
    }
    if (m_tlsUp && m_step == SmtpStep::greeting && code / 100 == 2) {
        m_authOffered = m_authOffered || offersAuth(line);
    }
    return !endsReply(line) || code == kFarewell || endReply(code);
}

bool SmtpReplyWatch::refusedSettings() const {
    if (replyCode(m_refusal) / 100 != 5) {
        return false;
    }
    switch (m_refusedAt) {
        case SmtpStep::greeting:
        case SmtpStep::login:
        case SmtpStep::sender:
            return true;
        case SmtpStep::recipient:
            return namesGreetingOrSender(m_refusal);
        default:
            return false;
    }
}

// A refusal leaves the step where it is, as libcurl ends the session or says the command again;
// only the message's final reply ends its step whatever it says.
bool SmtpReplyWatch::endReply(int code) {
    const bool success = code / 100 == 2;
    switch (m_step) {
        case SmtpStep::opening:
            m_step = code == 220 ? SmtpStep::greeting : m_step;
            return true;
        case SmtpStep::greeting:
            if (!success) {
                return true;
            }
            if (!m_tlsUp) {
                m_step = SmtpStep::startTls;
                return true;
            }
            // The capabilities of the secured session.
            m_step = SmtpStep::login;
            return m_authOffered || stop();
        case SmtpStep::startTls:
            m_tlsUp = code == 220;
            m_step = m_tlsUp ? SmtpStep::greeting : m_step;
            return true;
        case SmtpStep::login:
            if (code == 235) {
                m_authenticated = true;
                m_step = SmtpStep::sender;
                return true;
            }
            // Any other success here is the relay taking the sender of an unauthenticated mail.
            return !success || stop();
        case SmtpStep::sender:
            m_step = success ? SmtpStep::recipient : m_step;
            return true;
        case SmtpStep::recipient:
            m_step = success ? SmtpStep::data : m_step;
            return true;
        case SmtpStep::data:
            m_step = code == 354 ? SmtpStep::message : m_step;
            return true;
        case SmtpStep::message:
        case SmtpStep::finished:
            m_step = SmtpStep::finished;
            return true;
    }
    return true;
}

bool SmtpReplyWatch::stop() {
    m_refusedUnauthenticated = true;
    return false;
}

}  // namespace trainer
