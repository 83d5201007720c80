// The resets of a quiz's records on their pages (achievements, leaderboards, training history)
// whose folder sync fails once the files are gone: the next start reads no records, so the page
// goes on as after a reset that succeeded and says that it may not last.

#include <QToolButton>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string_view>
#include <vector>

#include "domain/achievements/achievement_manager.h"
#include "domain/training/leaderboard_manager.h"
#include "domain/training/session_manager.h"
#include "tests/app/pages/pages_fixture.h"
#include "tests/support/failing_saves.h"

namespace trainer {
namespace {

// Describes one record page's reset: the test name, the route, the reset button's object name, the
// files the reset removes, and the message expected afterwards.
struct RecordReset {
    const char* name;
    const char* route;
    const char* button;
    // The files that the reset removes, below the results folder.
    std::function<std::vector<std::filesystem::path>(const std::filesystem::path&, int)> files;
    QString message;

    // Lets gtest print a case by its name rather than by its raw bytes.
    friend void PrintTo(const RecordReset& c, std::ostream* out) { *out << c.name; }
};

class RecordResetWhoseFolderSyncFails : public testing::PagesFixture,
                                        public ::testing::WithParamInterface<RecordReset> {};

TEST_P(RecordResetWhoseFolderSyncFails, StandsAndSaysItMayNotLast) {
    const RecordReset& c = GetParam();
    // Records a run and unlocks an achievement, so the achievements, leaderboard and sessions
    // files all exist before any of the three resets.
    recordAnswers({true, false, true});
    AchievementManager(quiz.id, documents.resultsPath(), *clock)
        .unlockAchievement(AchievementType::firstQuizStarted);
    const std::vector<std::filesystem::path> files = c.files(documents.resultsPath(), quiz.id);
    for (const std::filesystem::path& file : files) {
        ASSERT_TRUE(std::filesystem::exists(file)) << file;
    }
    router.go("/quiz-dashboard", quiz);
    settle();
    router.push(c.route, quiz);
    settle();
    click(find<QToolButton>(c.button));
    {
        // Only saves made while this scope is open fail with folderNotSynced. The block closes
        // before settle, so later saves run normally.
        const testing::FailingSaves failing(testing::SaveFailure::folderNotSynced);
        answerDialog(true);
    }
    settle();

    // The files are gone even though the folder sync failed. The next start would read no records.
    for (const std::filesystem::path& file : files) {
        EXPECT_FALSE(std::filesystem::exists(file)) << file;
    }
    // The page returns to the dashboard, just as it does after a reset that fully succeeded.
    EXPECT_EQ(router.location(), "/quiz-dashboard");
    EXPECT_EQ(bottomMessages(), QStringList{c.message});
}

// The last argument names each instantiated test after the case's name field.
INSTANTIATE_TEST_SUITE_P(
    Pages, RecordResetWhoseFolderSyncFails,
    ::testing::Values(
        RecordReset{"Achievements", "/achievements", "resetAchievementsButton",
                    [](const std::filesystem::path& results, int quizId) {
                        return std::vector{AchievementManager::achievementsFile(results, quizId)};
                    },
                    "Achievements reset, but the reset may not have been stored safely."},
        RecordReset{"Leaderboards", "/leaderboard", "resetLeaderboardButton",
                    [](const std::filesystem::path& results, int quizId) {
                        std::vector<std::filesystem::path> tables;
                        // The leaderboard reset removes one table per period, so all four paths
                        // are checked.
                        for (const std::string_view period : kLeaderboardPeriods) {
                            tables.push_back(
                                LeaderboardManager::leaderboardFile(results, quizId, period));
                        }
                        return tables;
                    },
                    "Leaderboards reset, but the reset may not have been stored safely."},
        RecordReset{"TrainingHistory", "/view_history", "resetHistoryButton",
                    [](const std::filesystem::path& results, int quizId) {
                        return std::vector{SessionManager::sessionsFile(results, quizId)};
                    },
                    "The training history was deleted, but the deletion may not have been "
                    "stored safely."}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace trainer
