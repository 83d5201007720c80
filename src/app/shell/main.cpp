// The trainer's entry point.

#include <QApplication>

#include "config/app_config.h"
#include "content/asset_loader.h"
#include "shell/app_window.h"
#include "shell/platform_paths.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    trainer::AppConfig::initialize(trainer::userDocumentsFolder());
    trainer::AssetLoader::initialize(trainer::installedAssetsFolder());
    trainer::AppWindow window;
    window.show();
    return QApplication::exec();
}
