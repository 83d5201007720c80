// The settings page: the theme mode cycle and its stored numbers, the language switch, and the
// rebuild of the fixed quiz's statistics from its stored sessions, seen on the dashboard's rings.

#include <QLabel>
#include <QPushButton>
#include <cmath>
#include <filesystem>

#include "app/dashboard/progress_ring.h"
#include "app/dashboard/quick_stats_card.h"
#include "app/pages/settings_row.h"
#include "app/pages/settings_screen.h"
#include "app/widgets/confirm_dialog.h"
#include "domain/config/app_config.h"
#include "domain/training/quiz_statistic_manager.h"
#include "domain/training/session_manager.h"
#include "tests/app/pages/pages_fixture.h"
#include "tests/support/log_capture.h"

namespace trainer {
namespace {

class SettingsTest : public testing::PagesFixture {
protected:
    void openPage() {
        router.go("/quiz-dashboard", quiz);
        settle();
        router.push("/settings");
        settle();
    }
    SettingsRow* row(const char* name) const { return find<SettingsRow>(name); }
    void tap(const char* name) {
        click(row(name));
        settle();
    }
    static int percent(double share) { return static_cast<int>(std::lround(share * 100)); }
};

TEST_F(SettingsTest, ThemeRowCyclesLightDarkSystemAndStoresEachMode) {
    openPage();
    EXPECT_EQ(row("themeRow")->title(), "Theme");
    EXPECT_EQ(row("themeRow")->subtitle(), "Same as the system");
    saveScreenshots("settings");

    const std::pair<int, const char*> steps[] = {
        {1, "Light"}, {2, "Dark"}, {0, "Same as the system"}};
    for (const auto& [stored, subtitle] : steps) {
        tap("themeRow");
        EXPECT_EQ(preferences->integer("theme_mode"), stored);
        EXPECT_EQ(row("themeRow")->subtitle(), subtitle);
    }
}

TEST_F(SettingsTest, LanguageRowAlternatesEnglishAndGerman) {
    openPage();
    EXPECT_EQ(row("languageRow")->subtitle(), "English");
    tap("languageRow");
    EXPECT_EQ(localisation.language(), "de");
    EXPECT_EQ(row("languageRow")->title(), "Sprache");
    EXPECT_EQ(row("languageRow")->subtitle(), "Deutsch");
    EXPECT_EQ(find<CustomAppBar>("customAppBar")->title(), "Einstellungen");
    tap("languageRow");
    EXPECT_EQ(localisation.language(), "en");
    EXPECT_EQ(row("languageRow")->subtitle(), "English");
}

TEST_F(SettingsTest, RecoveryRebuildsTheStatisticsAndTheDashboardShowsThem) {
    recordAnswers({true, true, false, true, true});
    recordAnswers({true, false, false, true});
    // The statistics start afresh while the sessions stay: the dashboard shows nothing learnt.
    engine()->resetStatistics();
    openPage();
    router.pop();
    settle();
    auto* stats = find<QuickStatsCard>("quickStatsCard");
    ASSERT_NE(stats, nullptr);
    EXPECT_EQ(stats->rings()[0]->percent(), 0);
    router.push("/settings");
    settle();

    tap("recoveryRow");
    auto* dialog = openDialog<ConfirmDialog>("confirmDialog");
    ASSERT_NE(dialog, nullptr);
    click(dialog->confirmButton());
    EXPECT_EQ(bottomMessages(), QStringList{"Recovering statistics…"});
    EXPECT_FALSE(row("recoveryRow")->isEnabled()) << "one recovery at a time";
    settle();
    EXPECT_EQ(bottomMessages(), QStringList{"Statistics recovered from your stored runs."});
    EXPECT_TRUE(row("recoveryRow")->isEnabled());

    const auto rebuilt = engine();
    ASSERT_GT(rebuilt->calculateCoreMetrics().knowledgeCoverage, 0.0);
    router.pop();
    settle();
    stats = find<QuickStatsCard>("quickStatsCard");
    EXPECT_EQ(stats->rings()[0]->percent(),
              percent(rebuilt->calculateCoreMetrics().knowledgeCoverage));
    EXPECT_EQ(stats->rings()[1]->percent(), percent(rebuilt->latestOverallStats()->masteryLevelCC));
    EXPECT_EQ(stats->rings()[2]->percent(), percent(rebuilt->latestOverallStats()->examReadiness));
}

TEST_F(SettingsTest, RecoveryWithoutASessionsFileFails) {
    testing::LogCapture log;
    openPage();
    ASSERT_FALSE(
        std::filesystem::exists(SessionManager::sessionsFile(documents.resultsPath(), quiz.id)));
    tap("recoveryRow");
    answerDialog(true);
    EXPECT_EQ(bottomMessages(), QStringList{"The statistics could not be recovered."});
    EXPECT_TRUE(log.contains("Calling recoverStatisticsFromSessions on provider instance for 8"));
}

TEST_F(SettingsTest, CancellingTheRecoveryShowsNothing) {
    openPage();
    tap("recoveryRow");
    answerDialog(false);
    EXPECT_EQ(bottomMessages(), QStringList{});
}

TEST_F(SettingsTest, SeveralQuizEditionHasNoRecovery) {
    AppConfig::setInstanceForTesting(
        std::make_unique<AppConfig>("Unlisted", AppConfig::instance().path()));
    ASSERT_FALSE(AppConfig::instance().isSingleQuizMode());
    router.go("/settings");
    settle();
    tap("recoveryRow");
    EXPECT_EQ(openDialog<ConfirmDialog>("confirmDialog"), nullptr);
    EXPECT_EQ(bottomMessages(),
              QStringList{"Recovering statistics is not available in this edition."});
}

}  // namespace
}  // namespace trainer
