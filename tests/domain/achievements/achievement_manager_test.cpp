/*
 * Tests how achievements are listed, unlocked, stored, checked against thresholds and reset for
 * one quiz. The fixture builds a temporary documents folder, a settable clock fixed at kNow, and a
 * manager for quiz 8. Every test reads or writes the manager's own file through the static path
 * helper. That file holds a JSON array of achievement names, and an unlock rewrites it with the
 * names in unlock order. Unreadable contents count as no achievements and are moved aside on the
 * next unlock. A folder that cannot be created makes the unlock throw FileError.
 */
#include "domain/achievements/achievement_manager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "domain/achievements/achievement_announcer.h"
#include "domain/achievements/achievement_data.h"
#include "domain/support/clock.h"
#include "domain/support/file_error.h"
#include "tests/support/log_capture.h"
#include "tests/support/recording_announcer.h"
#include "tests/support/temporary_documents.h"

namespace trainer {
namespace {

using enum AchievementType;
using testing::LogCapture;
using testing::TemporaryDocuments;
using testing::RecordingAnnouncer;

constexpr int kQuizId = 8;
// Its fields, down to the milliseconds, reappear in the suffix of the name an unreadable file is
// moved to, because the fixture's clock stays fixed at this value.
const LocalDateTime kNow = makeLocalDateTime(2025, 3, 14, 9, 5, 7, 250);

class AchievementManagerTest : public ::testing::Test {
protected:
    std::filesystem::path file() const {
        return AchievementManager::achievementsFile(documents.resultsPath(), kQuizId);
    }
    std::string storedText() const { return documents.folder().read(file()); }
    void store(const std::string& content) const { documents.folder().write(file(), content); }

    TemporaryDocuments documents;
    SettableWallClock clock{kNow};
    // Declared after documents and clock because members are built in declaration order and the
    // manager is handed both of them.
    AchievementManager manager{kQuizId, documents.resultsPath(), clock};
};

// The rows' points sum to 1685 over twenty-one types. threePerfectScores is an achievement type
// with no row, so the lookup gives nullptr. The description key of progress25 is written
// "progress.25", while the title key of mastery25 is written "mastery25".
TEST(AchievementsList, HoldsTheTwentyOneRowsInPageOrder) {
    const std::vector<AchievementType> expected{firstQuizStarted,
                                                firstQuizCompleted,
                                                firstPerfectScore,
                                                tenQuizzesCompleted,
                                                highScoreBeat,
                                                speedDemon,
                                                progress25,
                                                progress50,
                                                progress75,
                                                progress100,
                                                threeStreak,
                                                sevenStreak,
                                                mastery25,
                                                mastery50,
                                                mastery75,
                                                everythingCorrect,
                                                nightOwl,
                                                firstUserQuestion,
                                                twentyFiveUserQuestions,
                                                fiftyUserQuestions,
                                                oneHundredUserQuestions};
    std::vector<AchievementType> types;
    int points = 0;
    for (const AchievementData& row : achievementsList) {
        types.push_back(row.type);
        points += row.points;
    }
    EXPECT_EQ(types, expected);
    EXPECT_EQ(points, 1685);
    EXPECT_EQ(findAchievementData(threePerfectScores), nullptr);
    EXPECT_EQ(findAchievementData(mastery25)->titleKey, "achievements.mastery25.title");
    EXPECT_EQ(findAchievementData(progress25)->descriptionKey,
              "achievements.progress.25.description");
    EXPECT_EQ(findAchievementData(progress100)->icon, "workspace_premium");
    EXPECT_EQ(toString(highScoreBeat), "AchievementType.highScoreBeat");
}

// Only the first call announces. An unlock with no announcer still stores its achievement. The
// repeated unlock writes no second entry, and the two unlocked rows are worth 55 points together.
TEST_F(AchievementManagerTest, AchievementUnlockedTwiceIsStoredAndAnnouncedOnce) {
    RecordingAnnouncer announcer;
    manager.unlockAchievement(firstQuizStarted, &announcer);
    manager.unlockAchievement(progress25);
    manager.unlockAchievement(firstQuizStarted, &announcer);

    EXPECT_EQ(storedText(), R"(["firstQuizStarted","progress25"])");
    EXPECT_EQ(announcer.announced, std::vector{firstQuizStarted});
    EXPECT_EQ(manager.getUnlockedAchievements(), (std::vector{firstQuizStarted, progress25}));
    EXPECT_EQ(manager.getTotalPoints(), 55);
    // The file lies under data/results/achievements below the documents folder.
    EXPECT_EQ(file().parent_path(),
              documents.folder().path() / "data" / "results" / "achievements");
}

// Each level a value reaches is unlocked, lowest first. For example, 0.5 reaches the 25 and 50
// levels, and 24 user questions reach only the first level. A value below the lowest level, or
// NaN, writes no file at all.
TEST_F(AchievementManagerTest, ThresholdChecksUnlockEveryLevelReachedLowestFirst) {
    struct Case {
        std::function<void(AchievementManager&)> check;
        std::string stored;  // "" when no file is written
    };
    const std::vector<Case> cases{
        {[](auto& m) { m.checkProgress(1.0); },
         R"(["progress25","progress50","progress75","progress100"])"},
        {[](auto& m) { m.checkProgress(0.5); }, R"(["progress25","progress50"])"},
        {[](auto& m) { m.checkProgress(0.2499); }, ""},
        {[](auto& m) { m.checkProgress(std::nan("")); }, ""},
        {[](auto& m) { m.checkMastery(0.0); }, ""},
        {[](auto& m) { m.checkMastery(1.0); },
         R"(["mastery25","mastery50","mastery75","everythingCorrect"])"},
        {[](auto& m) { m.checkUserQuestionAchievements(0); }, ""},
        {[](auto& m) { m.checkUserQuestionAchievements(24); }, R"(["firstUserQuestion"])"},
        {[](auto& m) { m.checkUserQuestionAchievements(100); },
         R"(["firstUserQuestion","twentyFiveUserQuestions","fiftyUserQuestions",)"
         R"("oneHundredUserQuestions"])"},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // Resetting first keeps each case from seeing what the earlier cases unlocked.
        manager.resetAchievements();
        cases[i].check(manager);
        // An empty expectation means the check must not even create the file.
        if (cases[i].stored.empty()) {
            EXPECT_FALSE(std::filesystem::exists(file())) << "case " << i;
        } else {
            EXPECT_EQ(storedText(), cases[i].stored) << "case " << i;
        }
    }
}

// The unknown name is dropped and the repeated firstQuizStarted is read once. The next unlock
// rewrites the file without the unknown name.
TEST_F(AchievementManagerTest, UnknownNamesAreSkippedAndTheOthersStayUnlocked) {
    store(R"(["firstQuizStarted","retiredAchievement","progress25","firstQuizStarted"])");
    EXPECT_EQ(manager.getUnlockedAchievements(), (std::vector{firstQuizStarted, progress25}));
    EXPECT_EQ(manager.getTotalPoints(), 55);

    manager.unlockAchievement(highScoreBeat);
    EXPECT_EQ(storedText(), R"(["firstQuizStarted","progress25","highScoreBeat"])");
}

// The three contents are text that is not JSON, an object instead of an array, and an array
// holding a number. Each is read as no achievements. On unlock, the old file is moved to a name
// suffixed with the clock's time, a fresh array is written and a log line is left.
TEST_F(AchievementManagerTest, UnparsableFileReadsAsNothingAndIsKeptAsideOnUnlock) {
    for (const std::string content : {"not json", R"({"a":1})", R"(["progress25",7])"}) {
        store(content);
        EXPECT_TRUE(manager.getUnlockedAchievements().empty()) << content;
        EXPECT_EQ(manager.getTotalPoints(), 0) << content;

        const LogCapture logs;
        manager.unlockAchievement(highScoreBeat);
        EXPECT_EQ(storedText(), R"(["highScoreBeat"])") << content;
        const std::filesystem::path aside = file().string() + ".unreadable-2025-03-14T09-05-07-250";
        EXPECT_EQ(documents.folder().read(aside), content);
        EXPECT_TRUE(logs.contains("Moved unreadable file")) << content;
        // The fixed clock gives every pass the same aside name, so removing it lets the next pass
        // find only its own content there.
        std::filesystem::remove(aside);
    }
}

// These calls reach fourteen of the twenty-one rows. The seven they leave out account for the 270
// points between 1685 and 1415.
TEST_F(AchievementManagerTest, EveryUnlockableAchievementTogetherGivesFourteenHundredFifteen) {
    manager.unlockAchievement(firstQuizStarted);
    manager.unlockAchievement(highScoreBeat);
    manager.checkProgress(1.0);
    manager.checkMastery(1.0);
    manager.checkUserQuestionAchievements(100);
    EXPECT_EQ(manager.getUnlockedAchievements().size(), 14u);
    EXPECT_EQ(manager.getTotalPoints(), 1415);
}

TEST_F(AchievementManagerTest, ResetDeletesTheFileAndKeepsTheFolder) {
    manager.resetAchievements();  // no file yet: nothing happens
    manager.unlockAchievement(firstQuizStarted);
    manager.resetAchievements();
    EXPECT_TRUE(manager.getUnlockedAchievements().empty());
    EXPECT_EQ(manager.getTotalPoints(), 0);
    EXPECT_FALSE(std::filesystem::exists(file()));
    // Only the file goes; the folder made by the unlock remains.
    EXPECT_TRUE(std::filesystem::is_directory(file().parent_path()));
}

TEST_F(AchievementManagerTest, UnlockFailsWhenTheFolderCannotBeCreated) {
    // A plain file at the folder's path stops the folder from being created.
    documents.folder().write("data/results/achievements", "a file where the folder belongs");
    EXPECT_THROW(manager.unlockAchievement(firstQuizStarted), FileError);
}

}  // namespace
}  // namespace trainer
