/*
 * Forwards information and error messages to the debug log channel under the logger's name, with
 * errors at the severe level.
 */
#include "domain/support/logging_service.h"

#include "domain/support/log.h"

namespace trainer {

void LoggingService::info(const std::string& message) { log::debug(kLoggerName, message); }

void LoggingService::error(const std::string& message, const std::string& error,
                           const std::string& stackTrace) {
    std::string details = error;
    // Without a stack trace the details are the error text alone, with no trailing line break.
    if (!stackTrace.empty()) {
        details += "\n" + stackTrace;
    }
    log::severe(kLoggerName, message, details);
}

}  // namespace trainer
