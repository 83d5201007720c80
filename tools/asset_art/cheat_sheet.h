#pragma once

// Typesets a cheat sheet written in HTML as an A4 PDF document.

#include <QString>

namespace trainer::art {

// Throws std::runtime_error when the file cannot be written.
void writeCheatSheetPdf(const QString& html, const QString& path, const QString& title);

}  // namespace trainer::art
