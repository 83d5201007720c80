#pragma once

// Hands one message to an SMTP relay over libcurl: a plain connection upgraded with STARTTLS
// (a relay that cannot secure the session is refused before any login), the certificate and host
// name checked, a greeting with an address literal instead of the computer's name, AUTH LOGIN
// when the relay offers it and else AUTH PLAIN. A relay that offers no login is asked to take no
// mail, and a send counts only after a login. A relay that goes silent fails the send after one
// response bound (and a second of polling), with no wait for QUIT; silent after the whole message,
// it leaves the send's outcome unknown. Failures that a retry cannot mend are told apart.

#include <string>

#include "domain/mail/mail_outcome.h"
#include "domain/mail/smtp_relay_settings.h"

namespace trainer {

struct SmtpResult {
    MailOutcome outcome = MailOutcome::notSent;
    // The relay's answer when it accepted the mail, else what failed (with the relay's own refusal
    // when it refused); never holds a credential.
    std::string report;
};

class SmtpClient {
public:
    explicit SmtpClient(SmtpRelaySettings settings);

    // Sends the rendered message from the envelope sender to the one recipient (bare addresses).
    SmtpResult send(const std::string& envelopeSender, const std::string& recipient,
                    const std::string& message) const;

private:
    struct Attempt;
    Attempt attempt(const std::string& envelopeSender, const std::string& recipient,
                    const std::string& message, const char* loginOptions) const;

    SmtpRelaySettings m_settings;
};

}  // namespace trainer
