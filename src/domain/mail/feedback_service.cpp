/*
 * Sends user feedback as a mail to the configured support address through an SMTP relay held in
 * process-wide state. setSmtpServer stores the relay under a mutex, and smtpServer returns a copy
 * under the same mutex, so a send uses the relay that was set last. submitFeedback builds, checks
 * and sends the mail and turns standard exceptions into a not-sent outcome; with no relay set,
 * every send fails that way.
 */
#include "domain/mail/feedback_service.h"

#include <mutex>
#include <stdexcept>

#include "domain/config/app_config.h"
#include "domain/mail/mail_message.h"
#include "domain/mail/smtp_client.h"
#include "domain/support/log.h"

namespace trainer {
namespace {

// Function-local statics are created on first use, so the mutex and the relay exist before any
// caller whatever the order of static initialization.
std::mutex& relayMutex() {
    static std::mutex mutex;
    return mutex;
}

std::optional<SmtpRelaySettings>& storedRelay() {
    static std::optional<SmtpRelaySettings> relay;
    return relay;
}

// Read on each send; an empty value counts as not configured and throws, which submitFeedback
// reports as not sent.
std::string supportAddress() {
    const std::string address = AppConfig::instance().text("supportEmail");
    if (address.empty()) {
        throw std::runtime_error("supportEmail is not configured in AppConfig");
    }
    return address;
}

SmtpRelaySettings relaySettings() {
    // Works on a copy taken under the lock, so a concurrent setSmtpServer cannot change these
    // settings during the send.
    std::optional<SmtpRelaySettings> relay = FeedbackService::smtpServer();
    if (!relay) {
        throw std::runtime_error("the installation names no SMTP relay");
    }
    return *relay;
}

void requirePlainAddress(const std::string& address, const char* role) {
    if (!isPlainMailAddress(address)) {
        throw std::runtime_error(std::string("the ") + role + " address is not a plain address");
    }
}

// The result of the send, or the reason it failed.
SmtpResult send(const std::string& message, const std::optional<std::string>& screen,
                const std::string& type, const FeedbackDetails& details) {
    const std::string recipient = supportAddress();
    const SmtpRelaySettings relay = relaySettings();
    // Both addresses are checked before they reach any header; if one fails, the send throws and
    // nothing goes out.
    requirePlainAddress(recipient, "support");
    requirePlainAddress(relay.senderAddress, "sender");
    // The support address is both sender and recipient and also gives the message id its domain;
    // the relay's sender address goes only to Reply-To and the body.
    const MailMessage mail{
        .fromName = "Lumora Feedback",
        .fromAddress = recipient,
        .to = recipient,
        .replyTo = relay.senderAddress,
        .subject = "App Feedback: " + type,
        .body = FeedbackService::feedbackBody(relay.senderAddress, message, screen, type, details),
        .date = std::chrono::system_clock::now(),
        .messageId = newMessageId(mailDomain(recipient)),
    };
    // Both envelope addresses are the support address, the same as the headers.
    return SmtpClient(relay).send(recipient, recipient, renderMail(mail));
}

}  // namespace

MailOutcome FeedbackService::submitFeedback(const std::string& message,
                                            const std::optional<std::string>& screen,
                                            const std::string& type,
                                            const FeedbackDetails& details) {
    SmtpResult result;
    try {
        result = send(message, screen, type, details);
    } catch (const std::exception& error) {
        // Any standard exception becomes notSent with its text as the report, so the caller gets
        // an outcome instead of an exception.
        result = {MailOutcome::notSent, error.what()};
    }
    const bool sent = result.outcome == MailOutcome::sent;
    // Only the outcome is returned; the report text goes only to the log.
    log::debug((sent ? "Message sent: " : "Error sending feedback: ") + result.report);
    return result.outcome;
}

std::optional<SmtpRelaySettings> FeedbackService::smtpServer() {
    std::lock_guard lock(relayMutex());
    return storedRelay();
}

void FeedbackService::setSmtpServer(std::optional<SmtpRelaySettings> settings) {
    std::lock_guard lock(relayMutex());
    storedRelay() = std::move(settings);
}

std::string FeedbackService::feedbackBody(const std::string& senderAddress,
                                          const std::string& message,
                                          const std::optional<std::string>& screen,
                                          const std::string& type, const FeedbackDetails& details) {
    // A missing screen or version reads "Not specified", and the system line is fixed; with no
    // screen the line is "Screen: Not specified".
    return "From: " + senderAddress + "\nType: " + type +
           "\nScreen: " + screen.value_or("Not specified") +
           "\nApp: " + details.appName.value_or("Lumora") +
           "\nVersion: " + details.appVersion.value_or("Not specified") +
           "\nSystem: windows\n\nDescription:\n" + message + "\n";
}

}  // namespace trainer
