#pragma once

// Sends feedback mail without blocking the screen: the send runs on a worker thread and its
// result comes back on the UI thread, to a callback that is skipped once its context is gone.
// Screens send through the FeedbackMailer of their context, so tests can answer in its place.

#include <QObject>
#include <functional>
#include <optional>
#include <string>

#include "domain/mail/feedback_service.h"

namespace trainer {

// `onResult` runs on the UI thread with the send's outcome, and only while `context` (typically
// the screen that asked) still exists.
void submitFeedbackAsync(QObject* context, std::string message, std::optional<std::string> screen,
                         std::string type, FeedbackDetails details,
                         std::function<void(MailOutcome)> onResult);

// One feedback mail as a screen asks for it: the arguments of FeedbackService::submitFeedback.
struct FeedbackMail {
    std::string message;
    std::optional<std::string> screen;
    std::string type;
    FeedbackDetails details = {};
};

class FeedbackMailer {
public:
    virtual ~FeedbackMailer() = default;
    // Starts the send and returns at once; `onResult` runs later on the UI thread, and only while
    // `asker` still exists.
    virtual void send(QObject* asker, FeedbackMail mail,
                      std::function<void(MailOutcome)> onResult) = 0;
};

// The program's mailer: submitFeedbackAsync through the installation's relay.
class BackgroundFeedbackMailer final : public FeedbackMailer {
public:
    void send(QObject* asker, FeedbackMail mail,
              std::function<void(MailOutcome)> onResult) override;
};

}  // namespace trainer
