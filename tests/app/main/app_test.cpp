/*
 * Checks that App applies the stored theme to its window and follows theme toggles. The fixture
 * wires a ManualExecutor into a StateContainer backed by in-memory preferences, so asynchronous
 * state work, such as loading the stored theme mode, happens only when the test calls runAll.
 * Until then App shows the system theme. Screenshots of both themes are written to the build
 * folder.
 */
#include "app/main/app.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QTest>

#include "app/main/app_window.h"
#include "app/shell/app_theme.h"
#include "app/shell/router.h"
#include "domain/config/app_config.h"
#include "state/executor.h"
#include "state/preferences_provider.h"
#include "state/state_container.h"
#include "tests/support/memory_preferences.h"
#include "tests/support/state_wait.h"

namespace trainer {
namespace {

class AppTest : public ::testing::Test {
protected:
    // container is declared after executor and preferences, so both already exist when it is built
    // and when the provider is registered.
    AppTest() : container(executor) {
        AppConfig::setInstanceForTesting(std::make_unique<AppConfig>("Esterby", "/tmp"));
        // The container and the test share one preferences object, so values set before App starts
        // are what it loads, and writes made by a toggle can be read back.
        container.provide(preferencesProvider, std::shared_ptr<Preferences>(preferences));
    }
    ~AppTest() override { AppConfig::setInstanceForTesting(nullptr); }

    // Saves a picture of the window in the build folder, for a look at both themes.
    static void saveScreenshot(AppWindow& window, const QString& name) {
        const QString folder = QString(TRAINER_BUILD_BIN_DIR) + "/screenshots";
        QDir().mkpath(folder);
        ASSERT_TRUE(window.grab().save(folder + "/" + name + ".png"));
    }

    QColor windowColour(AppWindow& window) { return window.palette().color(QPalette::Window); }

    ManualExecutor executor;
    std::shared_ptr<testing::MemoryPreferences> preferences =
        std::make_shared<testing::MemoryPreferences>();
    StateContainer container;
};

TEST_F(AppTest, ShowsTheStoredThemeAndFollowsToggles) {
    // Mode 1 is shown as the light theme and mode 2 as the dark one, as the expectations below
    // show.
    preferences->setInteger("theme_mode", 1);
    App app(*qApp, container, SystemTheme());
    Router router(app.window().pages());
    router.addRoute("/", [](const RouteRequest&) { return new QLabel("home"); });
    router.go("/");
    app.window().resize(800, 600);
    app.window().show();
    // Runs the queued preference load; before this call the theme would still be the system one.
    executor.runAll();

    EXPECT_EQ(app.window().windowTitle(), "Esterby");
    EXPECT_EQ(&app.currentTheme(), &AppTheme::lightTheme());
    EXPECT_EQ(windowColour(app.window()), AppTheme::lightTheme().colors.background);
    saveScreenshot(app.window(), "main-window-light");

    // Toggling from light stores mode 2 and switches to dark once the executor runs.
    container.notifier(themeModeNotifierProvider)->toggle();
    executor.runAll();
    EXPECT_EQ(&app.currentTheme(), &AppTheme::darkTheme());
    EXPECT_EQ(windowColour(app.window()), AppTheme::darkTheme().colors.background);
    EXPECT_EQ(preferences->integer("theme_mode"), 2);
    // The old picture fades out over the new one and then goes.
    EXPECT_NE(app.window().findChild<QLabel*>("themeTransitionOverlay"), nullptr);
    EXPECT_TRUE(QTest::qWaitFor(
        [&] { return app.window().findChild<QLabel*>("themeTransitionOverlay") == nullptr; },
        testing::kStateWaitMilliseconds));
    saveScreenshot(app.window(), "main-window-dark");
}

TEST_F(AppTest, UsesTheSystemModeWhileTheStoredModeLoads) {
    preferences->setInteger("theme_mode", 2);
    const SystemTheme systemTheme;
    App app(*qApp, container, systemTheme);
    // Which theme counts as the system one depends on the machine, so the expectation is computed
    // from the same SystemTheme.
    const ThemeData& system =
        systemTheme.prefersDark() ? AppTheme::darkTheme() : AppTheme::lightTheme();
    EXPECT_EQ(&app.currentTheme(), &system);
    executor.runAll();
    EXPECT_EQ(&app.currentTheme(), &AppTheme::darkTheme());
}

}  // namespace
}  // namespace trainer
