// Test entry point for screens: a QApplication on the offscreen platform unless one is chosen,
// so test discovery works on machines without a display.

#include <gtest/gtest.h>

#include <QApplication>

#include "app/shell/accessible_roles.h"

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    // As the program does: what the screen tests read of the accessibility tree is what a reader
    // is told.
    trainer::installAccessibleRoles();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
