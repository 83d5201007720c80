/*
 * Finds the assets and documents folders through Qt. Paths are converted through UTF-16 in both
 * directions between QString and std::filesystem.
 */
#include "app/shell/platform_paths.h"

#include <QCoreApplication>
#include <QStandardPaths>

namespace trainer {

std::filesystem::path toPath(const QString& text) {
    return std::filesystem::path(text.toStdU16String());
}

QString toQString(const std::filesystem::path& path) {
    return QString::fromStdU16String(path.u16string());
}

// applicationDirPath needs an existing QCoreApplication.
std::filesystem::path installedAssetsFolder() {
    return toPath(QCoreApplication::applicationDirPath()) / "assets";
}

std::filesystem::path userDocumentsFolder() {
    return toPath(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

}  // namespace trainer
