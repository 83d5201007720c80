/*
 * Wraps Qt's event delivery in a try block. An exception thrown while delivering an event is
 * logged with the receiver's class name, and once the app router exists its failure page shows the
 * message. The event then counts as unhandled.
 */
#include "app/main/trainer_application.h"

#include "app/shell/app_router.h"
#include "app/shell/router.h"
#include "domain/support/log.h"

namespace trainer {
namespace {

void reportFailure(QObject* receiver, const std::string& message) {
    const std::string where = receiver ? receiver->metaObject()->className() : "unknown";
    log::severe("App", "Unhandled error in " + where, message);
    // Before the routes are set up, only the log records the failure.
    if (AppRouter::isInitialized()) {
        AppRouter::router().showFailure(message);
    }
}

}  // namespace

TrainerApplication::TrainerApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TrainerApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        reportFailure(receiver, error.what());
    } catch (...) {
        reportFailure(receiver, "unknown error");
    }
    // Reached only after a caught exception.
    return false;
}

}  // namespace trainer
