#pragma once

// Sends feedback mail without blocking the screen: the send runs on a worker thread and its
// result comes back on the UI thread, to a callback that is skipped once its context is gone.

#include <QObject>
#include <functional>
#include <optional>
#include <string>

#include "mail/feedback_service.h"

namespace trainer {

// `onResult` runs on the UI thread with true when the relay accepted the mail, and only while
// `context` (typically the screen that asked) still exists.
void submitFeedbackAsync(QObject* context, std::string message, std::optional<std::string> screen,
                         std::string type, FeedbackDetails details,
                         std::function<void(bool sent)> onResult);

}  // namespace trainer
