#pragma once

// Sends the learner's feedback as one plain-text mail to the edition's support address, through
// the relay that the installation names. Static members only: one relay setting per process.

#include <optional>
#include <string>

#include "domain/mail/mail_outcome.h"
#include "domain/mail/smtp_relay_settings.h"

namespace trainer {

// The named, optional arguments of a feedback mail.
struct FeedbackDetails {
    std::optional<std::string> appName;
    std::optional<std::string> appVersion;
};

class FeedbackService {
public:
    // Blocks until the relay answers or fails: call it off the UI thread. Sent only when the relay
    // accepted the mail; not sent on a failure, without a connection when the edition has no
    // support address or the installation names no relay. Logs one line either way.
    static MailOutcome submitFeedback(const std::string& message,
                                      const std::optional<std::string>& screen,
                                      const std::string& type, const FeedbackDetails& details = {});

    // The relay of the installation; none until the app hands it over.
    static std::optional<SmtpRelaySettings> smtpServer();
    static void setSmtpServer(std::optional<SmtpRelaySettings> settings);

    // The text of the mail: six labelled lines, an empty line, "Description:" and the message.
    static std::string feedbackBody(const std::string& senderAddress, const std::string& message,
                                    const std::optional<std::string>& screen,
                                    const std::string& type, const FeedbackDetails& details);
};

}  // namespace trainer
