// The trainer's entry point: starts the platform layers in order, then the root view.

#include <QDir>

#include "config/app_config.h"
#include "content/asset_loader.h"
#include "feedback/feedback_sender.h"
#include "feedback/relay_settings_store.h"
#include "mail/feedback_service.h"
#include "shell/app.h"
#include "shell/app_router.h"
#include "shell/app_window.h"
#include "shell/event_loop_executor.h"
#include "shell/link_opener.h"
#include "shell/localisation.h"
#include "shell/platform_paths.h"
#include "shell/router.h"
#include "shell/screen_context.h"
#include "shell/settings_preferences.h"
#include "shell/single_instance.h"
#include "shell/trainer_application.h"
#include "state/preferences_provider.h"
#include "state/quiz_manager_provider.h"
#include "state/state_container.h"
#include "support/clock.h"
#include "support/random_source.h"
#include "widgets/icons.h"

namespace {

// Turns a JSON array of strings from the app config into a QStringList in the same order; an entry
// that is not a string makes get throw.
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
    // Created first, because the application folder and standard paths used below need a running
    // application object.
    TrainerApplication application(argc, argv);
    // Read before the trainer sets its own palette.
    SystemTheme systemTheme;
    const QString edition = QString::fromStdString(AppConfig::builtInEditionName());
    // Preferences are keyed by the edition name, and the localisation below reads its saved
    // language from them.
    auto preferences = std::make_shared<SettingsPreferences>("Trainer Workshop", edition);

    AppConfig::initialize(userDocumentsFolder());
    const std::filesystem::path assets = installedAssetsFolder();
    const auto row = AppConfig::instance().appSpecificConfig();
    // Built before the instance lock, so the lock's message can be translated.
    Localisation localisation(
        {assets / "translations", textList(row.at("supportedLanguages")),
         QString::fromStdString(row.at("defaultLanguage").get<std::string>())},
        preferences);
    // Before anything writes: a second copy on the same documents folder only says so.
    SingleInstanceLock instanceLock(AppConfig::instance().path());
    // A false answer ends the program with exit code 1, before assets, mail or state are set up.
    if (!holdDocumentsFolder(instanceLock, edition, localisation.tr("app.alreadyRunning"))) {
        return 1;
    }
    AssetLoader::initialize(assets);
    FeedbackService::setSmtpServer(installedRelaySettings());
    loadIconFont(toQString(assets));

    // Declared before the container, so it is destroyed after it; queued tasks run on the loop
    // that exec starts.
    EventLoopExecutor executor;
    StateContainer container(executor);
    // The same preferences object is shared with the screens through the container.
    container.provide(preferencesProvider, std::shared_ptr<Preferences>(preferences));
    container.provide(installedAssetsProvider, AssetFolder(assets));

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
    AppRouter::initialize(screens);
    // Routes to the root page before the window shows, so the window opens on that page.
    router.go("/");
    app.window().show();
    // The event loop's exit code becomes the process's exit code.
    return TrainerApplication::exec();
}
