/*
 * Sets up and takes down the program around a screen benchmark. The constructor wires the
 * localisation with English preferences and a screen context that shares the state, localisation
 * and router with system clocks, a random source and a feedback mailer. It then loads the assets
 * and icon font, applies the light theme, shows the host window and registers the routes. runUntil
 * pumps the Qt event loop until a condition holds, and the destructor pops the pages again.
 */
#include "screen_surroundings.h"

#include <QApplication>
#include <QElapsedTimer>

#include "app/feedback/feedback_sender.h"
#include "app/main/app_routes.h"
#include "app/shell/app_theme.h"
#include "app/shell/link_opener.h"
#include "app/shell/platform_paths.h"
#include "app/widgets/icons.h"
#include "domain/config/app_config.h"
#include "domain/content/asset_loader.h"
#include "domain/support/clock.h"
#include "domain/support/random_source.h"
#include "state/preferences_provider.h"
#include "state/quiz_manager_provider.h"
#include "tests/support/memory_preferences.h"

namespace trainer::bench {
namespace {

// Each call makes a new in-memory store with locale "en"; the localisation and the state container
// each get their own instance.
std::shared_ptr<Preferences> englishPreferences() {
    auto preferences = std::make_shared<testing::MemoryPreferences>();
    preferences->setText("locale", "en");
    return preferences;
}

}  // namespace

// m_context keeps references to m_state, m_localisation and m_router. The header declares these
// before m_context, so they are built first.
ScreenSurroundings::ScreenSurroundings()
    : m_localisation({installedAssetsFolder() / "translations", {"en", "de"}, "en"},
                     englishPreferences()),
      m_context{m_state,
                m_localisation,
                m_router,
                std::make_shared<SystemWallClock>(),
                std::make_shared<DesktopLinkOpener>(),
                std::make_shared<SystemMonotonicClock>(),
                std::make_shared<SystemRandomSource>(),
                std::make_shared<BackgroundFeedbackMailer>()} {
    const std::filesystem::path assets = installedAssetsFolder();
    // The assets, icon font, preferences and theme are all set up before initializeAppRoutes
    // registers the screens.
    AssetLoader::initialize(assets);
    loadIconFont(toQString(assets));
    m_state.provide(preferencesProvider, englishPreferences());
    m_state.provide(installedAssetsProvider, AssetFolder(assets));
    AppTheme::apply(*qApp, AppTheme::lightTheme());
    // The window size the trainer opens with.
    m_host.resize(480, 900);
    m_host.show();
    initializeAppRoutes(m_context);
}

ScreenSurroundings::~ScreenSurroundings() {
    // Pops pages as long as the router allows, then runs pending events once, so work the pops
    // queued is handled before the members are destroyed.
    while (m_router.canPop()) {
        m_router.pop();
    }
    QApplication::processEvents();
}

bool ScreenSurroundings::runUntil(const std::function<bool()>& done,
                                  std::chrono::milliseconds limit) {
    QElapsedTimer timer;
    timer.start();
    // done is checked before the time. A condition that already holds returns true even with a
    // zero limit. Each round processes events for at most 5 ms, and false is returned once the
    // elapsed time passes the limit.
    while (!done()) {
        if (timer.elapsed() > limit.count()) {
            return false;
        }
        QApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}

}  // namespace trainer::bench
