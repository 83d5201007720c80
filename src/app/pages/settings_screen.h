#pragma once

// The learner's settings: the theme mode (system, light, dark), the interface language, and in a
// single-quiz edition the rebuild of the fixed quiz's statistics from its stored sessions. Every
// change takes effect at once.

#include "app/pages/statistics_recovery.h"
#include "app/shell/screen.h"
#include "state/async_value.h"
#include "state/subscription.h"
#include "state/theme_mode_notifier.h"

class QLabel;
class QStackedWidget;

namespace trainer {

class SettingsRow;

class SettingsScreen : public Screen {
    Q_OBJECT
public:
    explicit SettingsScreen(ScreenContext& context, QWidget* parent = nullptr);

    // Switches to the edition's next language, after the last back to the first.
    void handleLanguageChange();
    // The recovery row's action: a confirmation, then the rebuild.
    void recoverStatistics();

private:
    void retranslate();
    void showThemeMode(const AsyncValue<ThemeMode>& mode);
    void startRecovery();
    void recoveryFinished(StatisticsRecovery::Outcome outcome);

    AsyncValue<ThemeMode> m_themeModeState;
    CustomAppBar* m_header;
    QStackedWidget* m_themePlace;
    QLabel* m_themeError;
    SettingsRow* m_themeRow;
    SettingsRow* m_languageRow;
    SettingsRow* m_recoveryRow;
    Subscription m_themeMode;
};

}  // namespace trainer
