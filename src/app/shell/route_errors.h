#pragma once

// The error pages of the routes whose argument cannot be used. Each writes its line to the debug
// log and builds a page with a header and one centred line of text.

#include <QWidget>
#include <any>
#include <string>

namespace trainer {

// "/html-document-viewer" (entry "documentPath") and "/dynamic-list" (entry "csvAssetPath").
QWidget* documentPathMissingPage(const std::string& routePath, const std::string& entryName);
// "/flashcards".
QWidget* glossaryPathMissingPage();
// "/view_statistics" given neither a quiz nor its record.
QWidget* invalidStatisticsArgumentPage(const std::any& argument);
// "/training-settings" given something other than a quiz list entry.
QWidget* invalidTrainingSettingsArgumentPage(const std::any& argument);

}  // namespace trainer
