#pragma once

// Where the running program finds its assets and the user's documents folder.

#include <QString>
#include <filesystem>

namespace trainer {

// The assets folder next to the executable.
std::filesystem::path installedAssetsFolder();
// The platform's documents folder of the user.
std::filesystem::path userDocumentsFolder();

std::filesystem::path toPath(const QString& text);
QString toQString(const std::filesystem::path& path);

}  // namespace trainer
