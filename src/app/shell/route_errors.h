#pragma once

// The error pages of the routes whose argument cannot be used. Each writes its line to the debug
// log and builds a page with a header and one centred line of text.

#include <QWidget>
#include <any>
#include <string>

namespace trainer {

class Router;

// "/html-document-viewer" (entry "documentPath") and "/dynamic-list" (entry "csvAssetPath").
QWidget* documentPathMissingPage(Router& router, const std::string& routePath,
                                 const std::string& entryName);
// "/flashcards".
QWidget* glossaryPathMissingPage(Router& router);
// "/view_statistics" given neither a quiz nor its record.
QWidget* invalidStatisticsArgumentPage(Router& router, const std::any& argument);
// "/training-settings" given something other than a quiz list entry.
QWidget* invalidTrainingSettingsArgumentPage(Router& router, const std::any& argument);

}  // namespace trainer
