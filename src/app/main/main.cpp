// The trainer's entry point: starts the platform layers in order, then the root view.

#include <QDir>
#include <nlohmann/json.hpp>

#include "app/feedback/feedback_sender.h"
#include "app/feedback/relay_settings_store.h"
#include "app/main/app.h"
#include "app/main/app_routes.h"
#include "app/main/app_window.h"
#include "app/main/trainer_application.h"
#include "app/shell/accessible_roles.h"
#include "app/shell/event_loop_executor.h"
#include "app/shell/link_opener.h"
#include "app/shell/localisation.h"
#include "app/shell/platform_paths.h"
#include "app/shell/router.h"
#include "app/shell/screen_context.h"
#include "app/shell/settings_preferences.h"
#include "app/shell/single_instance.h"
#include "app/widgets/icons.h"
#include "domain/config/app_config.h"
#include "domain/content/asset_loader.h"
#include "domain/mail/feedback_service.h"
#include "domain/support/clock.h"
#include "domain/support/random_source.h"
#include "state/preferences_provider.h"
#include "state/quiz_manager_provider.h"
#include "state/state_container.h"

namespace {

// Turns a JSON array of strings into a QStringList; get<std::string> throws on an element that is
// not a string.
QStringList textList(const nlohmann::ordered_json& values) {
    QStringList list;
    for (const auto& value : values) {
        list << QString::fromStdString(value.get<std::string>());
    }
    return list;
}

}  // namespace

int main(int argc, char* argv[]) {
    using namespace trainer;
    // The Qt application object has to exist before any widget or settings call.
    TrainerApplication application(argc, argv);
    installAccessibleRoles();
    // Read before the trainer sets its own palette.
    SystemTheme systemTheme;
    // Taken from the built-in edition, since AppConfig is not yet initialised here.
    const QString edition = QString::fromStdString(AppConfig::builtInEditionName());
    // Uses the same organisation and edition names as the system-wide relay settings store.
    auto preferences = std::make_shared<SettingsPreferences>("Trainer Workshop", edition);

    // Every AppConfig::instance() call below depends on this.
    AppConfig::initialize(userDocumentsFolder());
    const std::filesystem::path assets = installedAssetsFolder();
    // at() throws when the config lacks "supportedLanguages" or "defaultLanguage".
    const auto row = AppConfig::instance().appSpecificConfig();
    Localisation localisation(
        {assets / "translations", textList(row.at("supportedLanguages")),
         QString::fromStdString(row.at("defaultLanguage").get<std::string>())},
        preferences);
    localisation.driveQtLanguage();
    // Before anything writes: a second copy on the same documents folder only says so.
    SingleInstanceLock instanceLock(AppConfig::instance().path());
    // Exits with code 1 when the documents folder is not held.
    if (!holdDocumentsFolder(instanceLock, edition, localisation)) {
        return 1;
    }
    AssetLoader::initialize(assets);
    // The relay may be none; the optional is passed to the feedback service as it is.
    FeedbackService::setSmtpServer(installedRelaySettings());
    loadIconFont(toQString(assets));

    EventLoopExecutor executor;
    StateContainer container(executor);
    // The same preferences object that Localisation already holds.
    container.provide(preferencesProvider, std::shared_ptr<Preferences>(preferences));
    container.provide(installedAssetsProvider, AssetFolder(assets));

    // Made before the router, which shows its pages in the window's stacked widget.
    App app(application, container, systemTheme);
    Router router(app.window().pages());
    ScreenContext screens{container,
                          localisation,
                          router,
                          std::make_shared<SystemWallClock>(),
                          std::make_shared<DesktopLinkOpener>(),
                          std::make_shared<SystemMonotonicClock>(),
                          std::make_shared<SystemRandomSource>(),
                          std::make_shared<BackgroundFeedbackMailer>()};
    // The context lives on the stack until main returns, so it outlives the routes as they
    // require.
    initializeAppRoutes(screens);
    router.go("/");
    app.window().show();
    // Events are delivered through TrainerApplication::notify, which catches their exceptions.
    return TrainerApplication::exec();
}
