#include "app/feedback/feedback_sender.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>

namespace trainer {

void submitFeedbackAsync(QObject* context, std::string message, std::optional<std::string> screen,
                         std::string type, FeedbackDetails details,
                         std::function<void(MailOutcome)> onResult) {
    // Made here and read only on the UI thread; the worker merely carries it.
    QPointer<QObject> guard(context);
    QThreadPool::globalInstance()->start(
        [guard, message = std::move(message), screen = std::move(screen), type = std::move(type),
         details = std::move(details), onResult = std::move(onResult)]() mutable {
            const MailOutcome outcome =
                FeedbackService::submitFeedback(message, screen, type, details);
            // Posted to the application object, which waits for the global pool's workers before it
            // goes; the context itself may be deleted on the UI thread at any moment.
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [guard = std::move(guard), onResult = std::move(onResult), outcome] {
                    if (guard) {
                        onResult(outcome);
                    }
                },
                Qt::QueuedConnection);
        });
}

void BackgroundFeedbackMailer::send(QObject* asker, FeedbackMail mail,
                                    std::function<void(MailOutcome)> onResult) {
    submitFeedbackAsync(asker, std::move(mail.message), std::move(mail.screen),
                        std::move(mail.type), std::move(mail.details), std::move(onResult));
}

}  // namespace trainer
