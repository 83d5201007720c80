/*
 * Tests LeaderboardManager for quiz 8, which stores one JSON table per name in kLeaderboardPeriods
 * under the results folder and adds each scored run to every one of them. A run's total is its
 * QuizScore without the completion bonus, and runs totalling zero or lacking a score are never
 * stored. Each table keeps at most ten entries per player name, sorted by total with ties kept in
 * entry order. A total above the previous best unlocks highScoreBeat through an AchievementManager
 * on the same results path, announced through an optional announcer. A settable clock fixes the
 * time, and TemporaryDocuments gives each test fresh files.
 */
#include "domain/training/leaderboard_manager.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "domain/achievements/achievement_announcer.h"
#include "domain/achievements/achievement_manager.h"
#include "domain/support/clock.h"
#include "domain/support/json_file.h"
#include "domain/training/quiz_result.h"
#include "tests/support/recording_announcer.h"
#include "tests/support/temporary_documents.h"

namespace trainer {
namespace {

using testing::TemporaryDocuments;
using testing::RecordingAnnouncer;

constexpr int kQuizId = 8;
// The 250 milliseconds reappear as ".250" in stored lastPlayed values and as "-250" in the name an
// unreadable file is moved to.
const LocalDateTime kMorning = makeLocalDateTime(2025, 3, 14, 9, 5, 7, 250);

// A run whose score parts add up to `total` (all of it base score), started `minute` minutes
// after the morning so that runs can be told apart.
QuizResult run(int total, int minute = 0, int completionBonus = 0) {
    return {.id = kQuizId,
            .date = kMorning + std::chrono::minutes(minute),
            .mode = QuizMode::TRAINING,
            .quizScore = QuizScore{.baseScore = total, .completionBonus = completionBonus}};
}

// Totals are read in stored order, so comparing them checks both the kept entries and their
// ranking.
std::vector<int> totalsOf(const Leaderboard& table) {
    std::vector<int> totals;
    for (const LeaderboardEntry& entry : table.entries) {
        totals.push_back(entry.totalScore);
    }
    return totals;
}

class LeaderboardManagerTest : public ::testing::Test {
protected:
    // The path comes from the static leaderboardFile, for example
    // …/data/results/leaderboards/quiz_8_allTime.json for allTime.
    std::filesystem::path file(std::string_view period) const {
        return LeaderboardManager::leaderboardFile(documents.resultsPath(), kQuizId, period);
    }
    // The table of the period; every period must hold the same entries.
    Leaderboard sameInAllPeriods() const {
        // Daily serves as the reference that every other period's entries are compared against.
        const Leaderboard daily = manager.getLeaderboard("daily");
        for (const std::string_view period : kLeaderboardPeriods) {
            const Leaderboard table = manager.getLeaderboard(period);
            EXPECT_EQ(table.period, period);
            EXPECT_EQ(table.quizId, kQuizId);
            EXPECT_EQ(table.entries, daily.entries) << period;
        }
        return daily;
    }

    TemporaryDocuments documents;
    SettableWallClock clock{kMorning};
    LeaderboardManager manager{kQuizId, documents.resultsPath(), clock};
    // Sharing the results path and clock with the leaderboard lets this manager read back what
    // leaderboard updates unlock.
    AchievementManager achievements{kQuizId, documents.resultsPath(), clock};
};

TEST_F(LeaderboardManagerTest, ZeroTotalScoreEntersNoLeaderboard) {
    // The 250 completion bonus alone is excluded, and a run with no score at all is skipped, so
    // the results folder is never even created.
    manager.updateLeaderboard(run(0, 0, 250), nullptr);  // the completion bonus does not count
    QuizResult unscored = run(0);
    unscored.quizScore.reset();
    manager.updateLeaderboard(unscored, nullptr);
    EXPECT_FALSE(std::filesystem::exists(documents.resultsPath()));
}

TEST_F(LeaderboardManagerTest, FirstRunWritesFourFilesInTheStoredForm) {
    // The stored total is 74 = 40 + 4 + 6 + 24, without the 250 completion bonus. The two correct
    // answers before the wrong one give highestStreak 2.
    QuizResult first = run(40);
    first.quizScore = QuizScore{.baseScore = 40,
                                .streakBonus = 4,
                                .timeBonus = 6,
                                .difficultyBonus = 24,
                                .completionBonus = 250};
    first.questionsInSession = {{.questionId = 1, .answeredCorrectly = true},
                                {.questionId = 2, .answeredCorrectly = true},
                                {.questionId = 3, .answeredCorrectly = false}};
    manager.updateLeaderboard(first, nullptr);

    for (const std::string_view period : kLeaderboardPeriods) {
        // Every period file holds the exact text: keys in stored order, period last, and
        // lastPlayed with milliseconds.
        EXPECT_EQ(documents.folder().read(file(period)),
                  R"({"quizId":8,"entries":[{"userName":"Player 1","quizId":8,"totalScore":74,)"
                  R"("baseScore":40,"streakBonus":4,"timeBonus":6,"difficultyBonus":24,)"
                  R"("gamesPlayed":1,"highestStreak":2,"achievements":[],)"
                  R"("lastPlayed":"2025-03-14T09:05:07.250"}],"period":")" +
                      std::string(period) + R"("})");
    }
    EXPECT_EQ(file("allTime"), documents.folder().path() / "data" / "results" / "leaderboards" /
                                   "quiz_8_allTime.json");
    // A first run unlocks nothing, since there is no earlier best for it to beat.
    EXPECT_TRUE(achievements.getUnlockedAchievements().empty());
}

TEST_F(LeaderboardManagerTest, HigherRunUnlocksHighScoreBeatOnceAndStandsFirst) {
    RecordingAnnouncer announcer;
    manager.updateLeaderboard(run(50, 1), &announcer);
    manager.updateLeaderboard(run(50, 2), &announcer);  // equal, not higher
    EXPECT_TRUE(announcer.announced.empty());

    // 60 beats the best of 50 and unlocks highScoreBeat. 70 beats 60, but the achievement is
    // already unlocked, so it is announced once.
    manager.updateLeaderboard(run(60, 3), &announcer);
    manager.updateLeaderboard(run(70, 4), &announcer);
    EXPECT_EQ(announcer.announced, std::vector{AchievementType::highScoreBeat});
    EXPECT_EQ(achievements.getUnlockedAchievements(), std::vector{AchievementType::highScoreBeat});
    const Leaderboard table = sameInAllPeriods();
    EXPECT_EQ(totalsOf(table), (std::vector{70, 60, 50, 50}));
    // Equal totals keep the order in which they were entered.
    EXPECT_EQ(table.entries[2].lastPlayed, kMorning + std::chrono::minutes(1));
    EXPECT_EQ(table.entries[3].lastPlayed, kMorning + std::chrono::minutes(2));
}

// Ten runs entered out of order come back sorted in every period.
TEST_F(LeaderboardManagerTest, KeepsTheTenBestRunsSortedInAllFourFiles) {
    for (const int total : {30, 100, 10, 80, 50, 20, 90, 40, 70, 60}) {
        manager.updateLeaderboard(run(total), nullptr);
    }
    const std::vector<int> tenBest{100, 90, 80, 70, 60, 50, 40, 30, 20, 10};
    EXPECT_EQ(totalsOf(sameInAllPeriods()), tenBest);

    // 5 is below the tenth total, and 10 only equals it; neither enters, so the table is
    // unchanged.
    manager.updateLeaderboard(run(5), nullptr);
    manager.updateLeaderboard(run(10, 1), nullptr);  // only equals the tenth
    EXPECT_EQ(totalsOf(sameInAllPeriods()), tenBest);

    // 15 is higher than the tenth, so it takes that place and 10 drops out.
    manager.updateLeaderboard(run(15, 2), nullptr);
    EXPECT_EQ(totalsOf(sameInAllPeriods()), (std::vector{100, 90, 80, 70, 60, 50, 40, 30, 20, 15}));
}

// Only the daily file is seeded: ten Player 1 entries with totals 20 to 29, plus Guest entries of
// 5 and 99.
TEST_F(LeaderboardManagerTest, TenBestRunsAreCountedPerPlayerName) {
    Leaderboard stored{kQuizId, {}, "daily"};
    for (int i = 0; i < 10; ++i) {
        stored.entries.push_back({.userName = "Player 1",
                                  .quizId = kQuizId,
                                  .totalScore = 20 + i,
                                  .lastPlayed = kMorning});
    }
    stored.entries.push_back(
        {.userName = "Guest", .quizId = kQuizId, .totalScore = 5, .lastPlayed = kMorning});
    stored.entries.push_back(
        {.userName = "Guest", .quizId = kQuizId, .totalScore = 99, .lastPlayed = kMorning});
    writeJsonFile(file("daily"), stored.toJson());

    // 25 enters Player 1's ten and pushes out their 20. The two Guest entries are untouched, so
    // daily holds twelve entries.
    manager.updateLeaderboard(run(25), nullptr);

    const Leaderboard daily = manager.getLeaderboard("daily");
    EXPECT_EQ(totalsOf(daily), (std::vector{99, 29, 28, 27, 26, 25, 25, 24, 23, 22, 21, 5}));
    EXPECT_EQ(daily.entries.front().userName, "Guest");
    EXPECT_EQ(daily.entries.back().userName, "Guest");
    // Weekly had no file, so it holds only the new run.
    EXPECT_EQ(totalsOf(manager.getLeaderboard("weekly")), std::vector{25});
}

// A missing file gives an empty table with the requested period. A file with only quizId 8.7 reads
// as quiz 8 with no entries and period "daily".
TEST_F(LeaderboardManagerTest, MissingFileOrKeysReadAsEmptyTables) {
    EXPECT_EQ(manager.getLeaderboard("weekly"), (Leaderboard{kQuizId, {}, "weekly"}));
    documents.folder().write(file("monthly"), R"({"quizId": 8.7})");
    EXPECT_EQ(manager.getLeaderboard("monthly"), (Leaderboard{kQuizId, {}, "daily"}));
}

// Broken JSON throws UnparsableFile on read. An update instead moves the file to a clock-stamped
// ".unreadable-" name and writes a fresh table.
TEST_F(LeaderboardManagerTest, UnreadableTableFailsToReadAndIsKeptAsideOnUpdate) {
    documents.folder().write(file("weekly"), "{broken");
    EXPECT_THROW(manager.getLeaderboard("weekly"), UnparsableFile);

    manager.updateLeaderboard(run(30), nullptr);
    EXPECT_EQ(totalsOf(sameInAllPeriods()), std::vector{30});
    EXPECT_EQ(
        documents.folder().read(file("weekly").string() + ".unreadable-2025-03-14T09-05-07-250"),
        "{broken");
}

// Only the listed period names are accepted, so path-like text and unknown names both throw
// std::invalid_argument.
TEST_F(LeaderboardManagerTest, PeriodOutsideTheFourNamesIsRefused) {
    EXPECT_THROW(manager.getLeaderboard("../../secret"), std::invalid_argument);
    EXPECT_THROW(manager.getLeaderboard("yearly"), std::invalid_argument);
}

// Clearing with nothing stored succeeds. After a run, clearing removes every period file but
// leaves the leaderboards directory in place.
TEST_F(LeaderboardManagerTest, ClearDeletesTheFourFilesAndKeepsTheFolder) {
    manager.clearLeaderboard();  // nothing stored yet
    manager.updateLeaderboard(run(30), nullptr);
    manager.clearLeaderboard();
    for (const std::string_view period : kLeaderboardPeriods) {
        EXPECT_FALSE(std::filesystem::exists(file(period))) << period;
    }
    EXPECT_TRUE(std::filesystem::is_directory(file("daily").parent_path()));
}

// A total of 74.9 reads as 74. A missing achievements key, or a lastPlayed that is not a time,
// throws JsonReadError. Both toString forms begin with the type name and the first fields.
TEST(LeaderboardRecords, ReadIntegersCutTowardZeroAndRequireEveryEntryKey) {
    const auto entry = LeaderboardEntry::fromJson(Json::parse(
        R"({"userName":"Player 1","quizId":8,"totalScore":74.9,"baseScore":40,"streakBonus":4,
            "timeBonus":6,"difficultyBonus":24,"gamesPlayed":1,"highestStreak":2,
            "achievements":[],"lastPlayed":"2025-03-14T09:05:07.250"})"));
    EXPECT_EQ(entry.totalScore, 74);
    EXPECT_EQ(entry.toString().rfind("LeaderboardEntry(userName: Player 1, quizId: 8, ", 0), 0u);
    Json withoutAwards = entry.toJson();
    withoutAwards.erase("achievements");
    EXPECT_THROW(LeaderboardEntry::fromJson(withoutAwards), JsonReadError);
    Json badDate = entry.toJson();
    badDate["lastPlayed"] = "yesterday";
    EXPECT_THROW(LeaderboardEntry::fromJson(badDate), JsonReadError);
    EXPECT_EQ(Leaderboard({8, {entry}, "allTime"}).toString().rfind("Leaderboard(quizId: 8, ", 0),
              0u);
}

}  // namespace
}  // namespace trainer
