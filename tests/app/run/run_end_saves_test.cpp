// The end of a run whose session is stored while a save after it fails, as on a full disk: the
// result shows, and one short message in the interface language names what could not be saved.
// What it names is missing from the files; the run stands in the history.

#include <QPushButton>
#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "app/run/run_result_dialog.h"
#include "app/widgets/bottom_message.h"
#include "domain/achievements/achievement_manager.h"
#include "domain/support/json_file.h"
#include "domain/training/leaderboard.h"
#include "domain/training/leaderboard_manager.h"
#include "domain/training/session_manager.h"
#include "tests/app/run/run_fixture.h"
#include "tests/app/support/recorded_runs.h"
#include "tests/support/failing_sync_after_write.h"
#include "tests/support/failing_writes.h"
#include "tests/support/log_capture.h"

namespace trainer {
namespace {

// Whose writes fail during the run's end.
enum class Blocked { everythingAfterTheSession, statistics, achievements, leaderboards };

// One parameter row: blocked names whose writes fail, language sets the interface language, and
// message is the only bottom message expected.
struct RunEndSaveCase {
    const char* name;
    Blocked blocked;
    const char* language;
    QString message;

    friend void PrintTo(const RunEndSaveCase& c, std::ostream* out) { *out << c.name; }
};

class RunEndSavesTest : public testing::RunFixture,
                        public ::testing::WithParamInterface<RunEndSaveCase> {
protected:
    std::filesystem::path results() const { return documents.resultsPath(); }
    // The path comes from SessionManager, so the rule compares against the exact path the session
    // write uses.
    std::filesystem::path sessionsFile() const {
        return SessionManager::sessionsFile(results(), quiz.id);
    }
    // Built from the quiz id, so it follows whichever quiz the fixture holds.
    std::filesystem::path statisticsFile() const {
        return results() / ("quiz_" + std::to_string(quiz.id) + "_questions.json");
    }
    // The everything case counts as blocking each part, which the checks at the end of the test
    // rely on.
    bool blocks(Blocked part) const {
        return GetParam().blocked == part ||
               GetParam().blocked == Blocked::everythingAfterTheSession;
    }
    // Returns a predicate called with each write's target path; returning true makes that write
    // fail.
    testing::FailingWrites::Rule failingWrites() const {
        const std::filesystem::path statistics = statisticsFile();
        const std::filesystem::path achievements = results() / "achievements";
        const std::filesystem::path leaderboards = results() / "leaderboards";
        switch (GetParam().blocked) {
            case Blocked::everythingAfterTheSession:
                // The flag starts false, so the sessions write itself succeeds and switches the
                // flag on, and every write after it fails. It lives in a shared_ptr because the
                // lambda's call operator is const and every copy of the rule must see the same
                // flag.
                return [sessions = sessionsFile(), stored = std::make_shared<bool>(false)](
                           const std::filesystem::path& target) {
                    const bool fails = *stored;
                    *stored = *stored || target == sessions;
                    return fails;
                };
            case Blocked::statistics:
                return [statistics](const std::filesystem::path& target) {
                    return target == statistics;
                };
            case Blocked::achievements:
                return [achievements](const std::filesystem::path& target) {
                    // Any file directly inside the achievements folder matches, whatever its name.
                    return target.parent_path() == achievements;
                };
            case Blocked::leaderboards:
                return [leaderboards](const std::filesystem::path& target) {
                    return target.parent_path() == leaderboards;
                };
        }
        // Reached only for a value outside the enum's named cases, and then every write fails.
        return testing::FailingWrites::all();
    }

    testing::LogCapture log;
    Quiz quiz = testing::codeQuiz({4});
};

// The first run of a fresh folder covers the whole quiz, so it unlocks achievements, and its
// score enters the leaderboards.
TEST_P(RunEndSavesTest, ResultShowsAndOneMessageNamesWhatCouldNotBeSaved) {
    // The language is set before the run, so the message is built in it.
    setLanguage(GetParam().language);
    openRun(quiz, {101, 102, 103, 104},
            testing::trainingParameters(StopCondition::ALL_ANSWERED, false));
    {
        // The failure is active only while the four answers end the run and the event loop
        // settles. The checks afterwards read the files without it.
        const testing::FailingWrites failing(failingWrites());
        for (int question = 0; question < 4; ++question) {
            answer(true);
        }
        settle();
    }

    ASSERT_NE(resultDialog(), nullptr) << "the run is stored, so its result shows";
    EXPECT_EQ(bottomMessages(), QStringList{GetParam().message});
    // The button for a failed end stays hidden, because the session itself was stored.
    EXPECT_FALSE(find<QPushButton>("endFailedDashboardButton")->isVisible());
    if (GetParam().blocked == Blocked::everythingAfterTheSession &&
        GetParam().language == std::string("en")) {
        saveDialogScreenshots(resultDialog(), "quiz-result-parts-not-saved");
    }

    // A new manager reading from disk must find exactly the one session of this run.
    SessionManager history(QuizMode::TRAINING, quiz.id, results(), *clock, *monotonicClock);
    EXPECT_EQ(history.loadSessions().size(), 1u);
    // A missing or unreadable file yields an empty array, which the size assertion then catches.
    const Json statistics = readJsonFile(statisticsFile()).value_or(Json::array());
    ASSERT_EQ(statistics.size(), 4u);
    // The correct answer adds "C" to the first question's history only when the statistics write
    // went through; otherwise the history stays empty.
    EXPECT_EQ(statistics[0].at("questionAnswerHistory"), blocks(Blocked::statistics) ? "" : "C");
    // Achievements are unlocked, and the all-time board has an entry, exactly when their writes
    // were not blocked.
    EXPECT_EQ(AchievementManager(quiz.id, results(), *clock).getUnlockedAchievements().empty(),
              blocks(Blocked::achievements));
    EXPECT_EQ(
        LeaderboardManager(quiz.id, results(), *clock).getLeaderboard("allTime").entries.empty(),
        blocks(Blocked::leaderboards));
}

// The German case expects the same three parts named in the interface language.
INSTANTIATE_TEST_SUITE_P(
    Parts, RunEndSavesTest,
    ::testing::Values(
        RunEndSaveCase{"EverythingAfterTheSession", Blocked::everythingAfterTheSession, "en",
                       "The run was saved, but the learning statistics, the achievements, and "
                       "the leaderboards could not be saved."},
        RunEndSaveCase{"EverythingAfterTheSessionInGerman", Blocked::everythingAfterTheSession,
                       "de",
                       "Der Durchgang wurde gespeichert, nicht aber die Lernstatistik, die Erfolge "
                       "und die Bestenlisten."},
        RunEndSaveCase{"TheStatistics", Blocked::statistics, "en",
                       "The run was saved, but the learning statistics could not be saved."},
        RunEndSaveCase{"TheAchievements", Blocked::achievements, "en",
                       "The run was saved, but the achievements could not be saved."},
        RunEndSaveCase{"TheLeaderboards", Blocked::leaderboards, "en",
                       "The run was saved, but the leaderboards could not be saved."}),
    [](const auto& info) { return std::string(info.param.name); });

// A second run, which beats the first one's score, while one file operation of its end fails:
// every board and the new record are each tried on their own. The message names as not saved
// exactly the parts that a fresh start lacks, and as possibly not stored safely those that a
// fresh start reads although their folder could not be synced; a new record that is stored is
// announced.
struct RunEndStepCase {
    const char* name;
    const char* file;  // in the results folder
    bool folderSync;   // the folder sync after the file's write fails, else the write itself
    const char* language;
    QString message;

    friend void PrintTo(const RunEndStepCase& c, std::ostream* out) { *out << c.name; }
};

// Here a single file operation fails, chosen by its path under the results folder.
class RunEndStepTest : public testing::RunFixture,
                       public ::testing::WithParamInterface<RunEndStepCase> {
protected:
    std::filesystem::path results() const { return documents.resultsPath(); }
    // True only when the chosen file's write itself fails. A failed folder sync leaves the file
    // written, so a fresh start still reads it.
    bool failedWrite(const std::string& file) const {
        return !GetParam().folderSync && GetParam().file == file;
    }

    testing::LogCapture log;
    Quiz quiz = testing::codeQuiz({4});
};

TEST_P(RunEndStepTest, MessageNamesWhatAFreshStartLacksOrMayLose) {
    const RunEndStepCase& c = GetParam();
    setLanguage(c.language);
    // The first run gets one of four right, so the second run with four right beats its score and
    // earns highScoreBeat.
    testing::recordRun(quiz, {true, false, false, false}, *provideStatistics(quiz), *clock);
    openRun(quiz, {101, 102, 103, 104},
            testing::trainingParameters(StopCondition::ALL_ANSWERED, false));
    {
        // Only one of the two injections is made. Both are held in optionals so that whichever
        // exists ends with this scope.
        std::optional<testing::FailingWrites> write;
        std::optional<testing::FailingSyncAfterWrite> sync;
        if (c.folderSync) {
            // The sync failure is keyed by the file name alone, without its folder.
            sync.emplace(std::filesystem::path(c.file).filename().string());
        } else {
            write.emplace(testing::FailingWrites::nextWriteOf(results() / c.file));
        }
        for (int question = 0; question < 4; ++question) {
            answer(true);
        }
        settle();
        // Fails the case when the injected sync failure never fired, since the expected message
        // would then not be tested.
        ASSERT_TRUE(!sync || sync->failed()) << "the folder sync was asked for";
    }

    ASSERT_NE(resultDialog(), nullptr) << "the run is stored, so its result shows";
    // Only a failed write of the achievements file keeps the record from being stored. A failed
    // sync after it still leaves the record stored and announced.
    const bool recordStored = !failedWrite("achievements/quiz_41_achievements.json");
    if (recordStored) {
        // The announcement shows first; the message waits behind it.
        ASSERT_EQ(bottomMessages().size(), 1);
        EXPECT_TRUE(bottomMessages().front().contains(
            c.language == std::string("de") ? "Neuer Rekord" : "New record"))
            << "the stored record is announced";
        // Hiding the announcement lets the queue show the message waiting behind it.
        BottomMessageQueue::hideCurrent(&host);
        settle();
    }
    EXPECT_EQ(bottomMessages(), QStringList{c.message});

    SessionManager history(QuizMode::TRAINING, quiz.id, results(), *clock, *monotonicClock);
    // Both runs stand in the history in every case, since no case here fails the session file's
    // write.
    EXPECT_EQ(history.loadSessions().size(), 2u);
    const LeaderboardManager boards(quiz.id, results(), *clock);
    // Each board holds the first run's entry plus this run's. A board whose write failed keeps 1
    // entry, and every other board has 2.
    for (const std::string_view period : kLeaderboardPeriods) {
        const std::string file = "leaderboards/quiz_41_" + std::string(period) + ".json";
        EXPECT_EQ(boards.getLeaderboard(period).entries.size(), failedWrite(file) ? 1u : 2u)
            << period;
    }
    const std::vector<AchievementType> unlocked =
        AchievementManager(quiz.id, results(), *clock).getUnlockedAchievements();
    // Counted rather than tested for presence, so a duplicate unlock would also fail the check.
    EXPECT_EQ(std::ranges::count(unlocked, AchievementType::highScoreBeat), recordStored ? 1 : 0);
}

// Each case names the board by its shown title, "Today" for the daily file and "All time" for the
// all-time one. It says "could not be saved" for a failed write but "may not have been stored
// safely" for a failed folder sync.
INSTANTIATE_TEST_SUITE_P(
    Steps, RunEndStepTest,
    ::testing::Values(
        RunEndStepCase{"TheSessionsFolderSync", "quiz_41_sessions.json", true, "en",
                       "The run was saved, but the training history may not have been stored "
                       "safely."},
        RunEndStepCase{"TheStatisticsFolderSync", "quiz_41_questions.json", true, "en",
                       "The run was saved, but the learning statistics may not have been stored "
                       "safely."},
        RunEndStepCase{"TheDailyBoardsWrite", "leaderboards/quiz_41_daily.json", false, "en",
                       "The run was saved, but the leaderboard \"Today\" could not be saved."},
        RunEndStepCase{"TheAllTimeBoardsWrite", "leaderboards/quiz_41_allTime.json", false, "en",
                       "The run was saved, but the leaderboard \"All time\" could not be saved."},
        RunEndStepCase{"TheAllTimeBoardsFolderSync", "leaderboards/quiz_41_allTime.json", true,
                       "en",
                       "The run was saved, but the leaderboard \"All time\" may not have been "
                       "stored safely."},
        RunEndStepCase{"TheAllTimeBoardsFolderSyncInGerman", "leaderboards/quiz_41_allTime.json",
                       true, "de",
                       "Der Durchgang wurde gespeichert. Möglicherweise nicht sicher gespeichert: "
                       "die Bestenliste „Gesamt“."},
        RunEndStepCase{"TheNewRecordsWrite", "achievements/quiz_41_achievements.json", false, "en",
                       "The run was saved, but the achievements could not be saved."},
        RunEndStepCase{"TheNewRecordsFolderSync", "achievements/quiz_41_achievements.json", true,
                       "en",
                       "The run was saved, but the achievements may not have been stored "
                       "safely."}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace trainer
