// The trainer's entry point.

#include <QApplication>

#include "config/app_config.h"
#include "content/asset_loader.h"
#include "feedback/relay_settings_store.h"
#include "mail/feedback_service.h"
#include "shell/app_window.h"
#include "shell/platform_paths.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    trainer::AppConfig::initialize(trainer::userDocumentsFolder());
    trainer::AssetLoader::initialize(trainer::installedAssetsFolder());
    trainer::FeedbackService::setSmtpServer(trainer::installedRelaySettings());
    trainer::AppWindow window;
    window.show();
    return QApplication::exec();
}
