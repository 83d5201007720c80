/*
 * Keeps the main window's theme in step with the shared theme mode: a subscription maps each mode
 * value to the light or dark theme and applies it with a transition animation. While the mode is
 * loading or has failed, valueOr falls back to system, which follows the SystemTheme read at
 * start.
 */
#include "app/main/app.h"

#include <QApplication>

#include "app/main/app_window.h"
#include "app/shell/app_theme.h"
#include "app/shell/theme_transition.h"
#include "state/state_container.h"

namespace trainer {

App::App(QApplication& application, StateContainer& container, SystemTheme systemTheme)
    : m_application(application),
      m_systemTheme(systemTheme),
      m_window(std::make_unique<AppWindow>()) {
    m_themeMode =
        container.watch(themeModeNotifierProvider, [this](const AsyncValue<ThemeMode>& mode) {
            show(themeFor(mode.valueOr(ThemeMode::system)));
        });
}

App::~App() = default;

// Light and dark are chosen directly; system asks the stored SystemTheme whether dark is
// preferred.
const ThemeData& App::themeFor(ThemeMode mode) const {
    switch (mode) {
        case ThemeMode::light:
            return AppTheme::lightTheme();
        case ThemeMode::dark:
            return AppTheme::darkTheme();
        case ThemeMode::system:
            break;
    }
    return m_systemTheme.prefersDark() ? AppTheme::darkTheme() : AppTheme::lightTheme();
}

void App::show(const ThemeData& theme) {
    // Compared by address, so applying the same theme again runs no animation, provided AppTheme
    // hands out the same object each time.
    if (m_theme == &theme) {
        return;
    }
    m_theme = &theme;
    animateThemeChange(m_window.get(), [&] { AppTheme::apply(m_application, theme); });
}

}  // namespace trainer
