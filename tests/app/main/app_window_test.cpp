/*
 * Checks that a new AppWindow takes its title from the installed configuration's app name, then
 * resets the configuration.
 */
#include "app/main/app_window.h"

#include <gtest/gtest.h>

#include "domain/config/app_config.h"

namespace trainer {
namespace {

TEST(AppWindow, IsTitledWithTheEditionName) {
    AppConfig::setInstanceForTesting(std::make_unique<AppConfig>("Esterby", "/tmp"));
    AppWindow window;
    EXPECT_EQ(window.windowTitle(), "Esterby");
    AppConfig::setInstanceForTesting(nullptr);
}

}  // namespace
}  // namespace trainer
