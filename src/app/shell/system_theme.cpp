/*
 * Decides whether dark windows are wanted from the first source that answers: the Windows per-app
 * registry value, then the GTK_THEME variable, then the palette captured at construction.
 */
#include "app/shell/system_theme.h"

#include <QGuiApplication>
#include <QPalette>
#include <QSettings>
#include <QtGlobal>

namespace trainer {
namespace {

bool paletteIsDark(const QPalette& palette) {
    // Lightness runs from 0 to 255, so a window colour below 128 counts as dark.
    return palette.color(QPalette::Window).lightness() < 128;
}

}  // namespace

SystemTheme::SystemTheme() : m_platformPaletteIsDark(paletteIsDark(QGuiApplication::palette())) {}

bool SystemTheme::prefersDark() const {
#ifdef Q_OS_WIN
    const QSettings personalize(
        "HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize",
        QSettings::NativeFormat);
    if (personalize.contains("AppsUseLightTheme")) {
        // A value of 0 means apps are not to use the light theme.
        return personalize.value("AppsUseLightTheme").toInt() == 0;
    }
#endif
    const QString gtkTheme = qEnvironmentVariable("GTK_THEME");
    if (!gtkTheme.isEmpty()) {
        return gtkTheme.endsWith(":dark", Qt::CaseInsensitive);
    }
    return m_platformPaletteIsDark;
}

}  // namespace trainer
