/*
 * Checks that SettingsPreferences stores integers and texts in native settings files under a
 * temporary folder and that a new instance reads them back. Absent keys, and texts that are not
 * numbers, read as nullopt. Instances whose second name differs keep separate values.
 */
#include "app/shell/settings_preferences.h"

#include <gtest/gtest.h>

#include <QDirIterator>
#include <QSettings>

#include "app/shell/platform_paths.h"
#include "tests/support/temporary_folder.h"

namespace trainer {
namespace {

class SettingsPreferencesTest : public ::testing::Test {
protected:
    SettingsPreferencesTest() {
        // Redirects the user-scope native settings path into the temporary folder, so the tests
        // neither read nor touch real settings; it has to run before any SettingsPreferences is
        // built.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, toQString(folder.path()));
    }

    // Every file below the settings folder.
    QStringList settingsFiles() const {
        QStringList files;
        QDirIterator it(toQString(folder.path()), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            files << it.next();
        }
        return files;
    }

    testing::TemporaryFolder folder;
};

TEST_F(SettingsPreferencesTest, KeepsIntegersAndTextsForTheNextStart) {
    {
        SettingsPreferences preferences("Trainer Tests", "Esterby");
        preferences.setInteger("theme_mode", 2);
        preferences.setText("locale", "de");
        // Non-ASCII text checks that a stored value comes back unchanged.
        preferences.setText("note", "Prüfung – bestanden");
    }
    EXPECT_EQ(settingsFiles().size(), 1) << "one file of the user's scope";

    const SettingsPreferences next("Trainer Tests", "Esterby");
    EXPECT_EQ(next.integer("theme_mode"), 2);
    EXPECT_EQ(next.text("locale"), "de");
    EXPECT_EQ(next.text("note"), "Prüfung – bestanden");
}

TEST_F(SettingsPreferencesTest, AbsentKeysAndNonNumbersReadAsNone) {
    SettingsPreferences preferences("Trainer Tests", "Esterby");
    preferences.setText("theme_mode", "dark");

    EXPECT_EQ(preferences.integer("theme_mode"), std::nullopt);
    EXPECT_EQ(preferences.integer("absent"), std::nullopt);
    EXPECT_EQ(preferences.text("absent"), std::nullopt);
}

TEST_F(SettingsPreferencesTest, ApplicationsKeepSeparateValues) {
    // A temporary instance, gone at the end of the statement, before the other application reads.
    SettingsPreferences(QString("Trainer Tests"), QString("Esterby")).setInteger("theme_mode", 1);

    EXPECT_EQ(SettingsPreferences("Trainer Tests", "Other").integer("theme_mode"), std::nullopt);
}

}  // namespace
}  // namespace trainer
