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
#include "domain/content/quiz_keys.h"
#include "domain/training/quiz_statistic_manager.h"
#include "domain/training/session_manager.h"
#include "state/quiz_statistic_provider.h"
#include "tests/app/pages/pages_fixture.h"
#include "tests/support/failing_saves.h"
#include "tests/support/log_capture.h"

namespace trainer {
namespace {

// Opens settings above the quiz dashboard and taps its rows by object name.
class SettingsTest : public testing::PagesFixture {
protected:
    void openPage() {
        router.go("/quiz-dashboard", quiz);
        settle();
        // Pushed with no quiz argument. pop() then returns to the dashboard below, which the
        // recovery test uses to read the rings.
        router.push("/settings");
        settle();
    }
    SettingsRow* row(const char* name) const { return find<SettingsRow>(name); }
    void tap(const char* name) {
        click(row(name));
        settle();
    }
    // Turns a share from 0 to 1 into a whole percent, rounding half away from zero: 0.456 gives 46
    // and 0.125 gives 13.
    static int percent(double share) { return static_cast<int>(std::lround(share * 100)); }
};

TEST_F(SettingsTest, ThemeRowCyclesLightDarkSystemAndStoresEachMode) {
    openPage();
    EXPECT_EQ(row("themeRow")->title(), "Theme");
    EXPECT_EQ(row("themeRow")->subtitle(), "Same as the system");
    saveScreenshots("settings");

    // Each pair is the number stored under "theme_mode" after a tap and the subtitle shown: 1
    // Light, 2 Dark, 0 system.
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
    // Switching to German re-words the row and the app bar title in place, without reopening the
    // page.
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
    // Goes back to the dashboard to read its rings, then pushes settings again to run the
    // recovery.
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
    // Checked before settle so the in-progress message and the disabled row are seen while
    // recovery runs.
    EXPECT_EQ(bottomMessages(), QStringList{"Recovering statistics…"});
    EXPECT_FALSE(row("recoveryRow")->isEnabled()) << "one recovery at a time";
    settle();
    EXPECT_EQ(bottomMessages(), QStringList{"Statistics recovered from your stored runs."});
    EXPECT_TRUE(row("recoveryRow")->isEnabled());

    // A new engine reads the rebuilt files, so the rings are compared with what is stored and not
    // with the page's own objects.
    const auto rebuilt = engine();
    ASSERT_GT(rebuilt->calculateCoreMetrics().knowledgeCoverage, 0.0);
    router.pop();
    settle();
    stats = find<QuickStatsCard>("quickStatsCard");
    EXPECT_EQ(stats->rings()[0]->percent(),
              percent(rebuilt->calculateCoreMetrics().knowledgeCoverage));
    // Ring 0 is knowledge coverage, ring 1 mastery and ring 2 exam readiness, each rounded by
    // percent().
    EXPECT_EQ(stats->rings()[1]->percent(), percent(rebuilt->latestOverallStats()->masteryLevelCC));
    EXPECT_EQ(stats->rings()[2]->percent(), percent(rebuilt->latestOverallStats()->examReadiness));
}

class RecoveryWhoseSaveFails : public SettingsTest,
                               public ::testing::WithParamInterface<testing::SaveFailure> {};

// The screens' statistics after a recovery whose save failed are those that the next start reads,
// and the message says which they are.
TEST_P(RecoveryWhoseSaveFails, LeavesTheStatisticsAsTheFileHoldsThem) {
    recordAnswers({true, true, false, true});
    engine()->resetStatistics();
    openPage();
    tap("recoveryRow");
    {
        const testing::FailingSaves failing(GetParam());
        answerDialog(true);
    }
    settle();

    // With folderNotSynced the rebuilt file did replace the old one. With fileNotReplaced the file
    // still holds the reset statistics, with coverage 0.
    const bool rebuilt = GetParam() == testing::SaveFailure::folderNotSynced;
    EXPECT_EQ(bottomMessages(),
              QStringList{rebuilt ? "Statistics recovered from your stored runs, but they may not "
                                    "have been stored safely."
                                  : "The statistics could not be recovered."});
    const double stored = engine()->calculateCoreMetrics().knowledgeCoverage;
    EXPECT_EQ(stored > 0.0, rebuilt) << "the file holds the rebuilt statistics";
    // The manager that the app's provider holds must match the file, so screens and the next start
    // agree.
    const auto held = state.read(quizStatisticManagerProvider(quizKey(quiz, 0, 0)));
    ASSERT_TRUE(held.hasData()) << held.errorMessage();
    EXPECT_EQ(held.value()->calculateCoreMetrics().knowledgeCoverage, stored);
}

// Each instantiation is named with testing::nameOf on its failure kind.
INSTANTIATE_TEST_SUITE_P(Failures, RecoveryWhoseSaveFails,
                         ::testing::Values(testing::SaveFailure::fileNotReplaced,
                                           testing::SaveFailure::folderNotSynced),
                         [](const auto& info) { return testing::nameOf(info.param); });

TEST_F(SettingsTest, RecoveryWithoutASessionsFileFails) {
    testing::LogCapture log;
    openPage();
    // No run was recorded, so the quiz has no sessions file to rebuild from.
    ASSERT_FALSE(
        std::filesystem::exists(SessionManager::sessionsFile(documents.resultsPath(), quiz.id)));
    tap("recoveryRow");
    answerDialog(true);
    EXPECT_EQ(bottomMessages(), QStringList{"The statistics could not be recovered."});
    // The log line is matched as literal text.
    EXPECT_TRUE(log.contains("Calling recoverStatisticsFromSessions on provider instance for 8"));
}

TEST_F(SettingsTest, CancellingTheRecoveryShowsNothing) {
    openPage();
    tap("recoveryRow");
    answerDialog(false);
    // A cancelled recovery shows no bottom message at all.
    EXPECT_EQ(bottomMessages(), QStringList{});
}

TEST_F(SettingsTest, SeveralQuizEditionHasNoRecovery) {
    // Replaces the config with one that is not in single-quiz mode. The router goes to settings
    // directly, without a quiz.
    AppConfig::setInstanceForTesting(
        std::make_unique<AppConfig>("Unlisted", AppConfig::instance().path()));
    ASSERT_FALSE(AppConfig::instance().isSingleQuizMode());
    router.go("/settings");
    settle();
    tap("recoveryRow");
    // In this edition no confirmation dialog opens. The tap only shows the message below.
    EXPECT_EQ(openDialog<ConfirmDialog>("confirmDialog"), nullptr);
    EXPECT_EQ(bottomMessages(),
              QStringList{"Recovering statistics is not available in this edition."});
}

}  // namespace
}  // namespace trainer
