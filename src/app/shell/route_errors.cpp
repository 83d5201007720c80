/*
 * Builds the error pages for routes whose argument cannot be used. Each public function sends a
 * fixed route-specific line to the debug log and returns a fresh MessagePage with a header and one
 * line of text.
 */
#include "app/shell/route_errors.h"

#include "app/shell/router_pages.h"
#include "app/shell/type_names.h"
#include "domain/support/log.h"

namespace trainer {
namespace {

// All error pages pass through here, so the log line is written before the page is made. The page
// gets no parent, so whoever receives it must place it.
QWidget* errorPage(Router& router, const std::string& logLine, const QString& header,
                   const QString& text) {
    log::debug(logLine);
    return new MessagePage(router, header, text);
}

}  // namespace

// routePath and entryName appear only in the log line; the visible text is the same for both
// routes.
QWidget* documentPathMissingPage(Router& router, const std::string& routePath,
                                 const std::string& entryName) {
    return errorPage(router, "Error navigating to " + routePath + ": " + entryName + " missing",
                     "Error", "Document path missing.");
}

QWidget* glossaryPathMissingPage(Router& router) {
    return errorPage(router, "Error navigating to /flashcards: glossaryPath missing", "Error",
                     "Glossary path missing.");
}

// readableTypeName(argument) names the type that was actually passed.
QWidget* invalidStatisticsArgumentPage(Router& router, const std::any& argument) {
    return errorPage(
        router, "Error: Unexpected data type for /view_statistics: " + readableTypeName(argument),
        "Error", "Invalid navigation data.");
}

QWidget* invalidTrainingSettingsArgumentPage(Router& router, const std::any& argument) {
    return errorPage(router,
                     "Error navigating to /training-settings: Expected QuizListItem but received " +
                         readableTypeName(argument),
                     "Navigation Error",
                     "Could not load training settings. Invalid data provided.");
}

}  // namespace trainer
