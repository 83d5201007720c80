#pragma once

// The root view: the main window with the routed pages, titled with the edition name and shown in
// the light or dark theme that the shared theme mode asks for (system while it loads or fails).

#include <memory>

#include "app/shell/system_theme.h"
#include "state/subscription.h"
#include "state/theme_mode_notifier.h"

class QApplication;

namespace trainer {

class AppWindow;
class StateContainer;
struct ThemeData;

class App {
public:
    App(QApplication& application, StateContainer& container, SystemTheme systemTheme);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    AppWindow& window() { return *m_window; }
    // The theme the window shows now.
    const ThemeData& currentTheme() const { return *m_theme; }

private:
    const ThemeData& themeFor(ThemeMode mode) const;
    void show(const ThemeData& theme);

    QApplication& m_application;
    SystemTheme m_systemTheme;
    std::unique_ptr<AppWindow> m_window;
    const ThemeData* m_theme = nullptr;
    Subscription m_themeMode;
};

}  // namespace trainer
