// The end of a run whose session is stored while a save after it fails, as on a full disk: the
// result shows, and one short message in the interface language names what could not be saved.
// What it names is missing from the files; the run stands in the history.

#include <QPushButton>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>

#include "app/run/run_result_dialog.h"
#include "domain/achievements/achievement_manager.h"
#include "domain/support/json_file.h"
#include "domain/training/leaderboard_manager.h"
#include "domain/training/session_manager.h"
#include "tests/app/run/run_fixture.h"
#include "tests/support/failing_writes.h"
#include "tests/support/log_capture.h"

namespace trainer {
namespace {

// Whose writes fail during the run's end.
enum class Blocked { everythingAfterTheSession, statistics, achievements, leaderboards };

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
    std::filesystem::path sessionsFile() const {
        return SessionManager::sessionsFile(results(), quiz.id);
    }
    std::filesystem::path statisticsFile() const {
        return results() / ("quiz_" + std::to_string(quiz.id) + "_questions.json");
    }
    bool blocks(Blocked part) const {
        return GetParam().blocked == part ||
               GetParam().blocked == Blocked::everythingAfterTheSession;
    }
    testing::FailingWrites::Rule failingWrites() const {
        const std::filesystem::path statistics = statisticsFile();
        const std::filesystem::path achievements = results() / "achievements";
        const std::filesystem::path leaderboards = results() / "leaderboards";
        switch (GetParam().blocked) {
            case Blocked::everythingAfterTheSession:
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
                    return target.parent_path() == achievements;
                };
            case Blocked::leaderboards:
                return [leaderboards](const std::filesystem::path& target) {
                    return target.parent_path() == leaderboards;
                };
        }
        return testing::FailingWrites::all();
    }

    testing::LogCapture log;
    Quiz quiz = testing::codeQuiz({4});
};

// The first run of a fresh folder covers the whole quiz, so it unlocks achievements, and its
// score enters the leaderboards.
TEST_P(RunEndSavesTest, ResultShowsAndOneMessageNamesWhatCouldNotBeSaved) {
    setLanguage(GetParam().language);
    openRun(quiz, {101, 102, 103, 104},
            testing::trainingParameters(StopCondition::ALL_ANSWERED, false));
    {
        const testing::FailingWrites failing(failingWrites());
        for (int question = 0; question < 4; ++question) {
            answer(true);
        }
        settle();
    }

    ASSERT_NE(resultDialog(), nullptr) << "the run is stored, so its result shows";
    EXPECT_EQ(bottomMessages(), QStringList{GetParam().message});
    EXPECT_FALSE(find<QPushButton>("endFailedDashboardButton")->isVisible());
    if (GetParam().blocked == Blocked::everythingAfterTheSession &&
        GetParam().language == std::string("en")) {
        saveDialogScreenshots(resultDialog(), "quiz-result-parts-not-saved");
    }

    SessionManager history(QuizMode::TRAINING, quiz.id, results(), *clock, *monotonicClock);
    EXPECT_EQ(history.loadSessions().size(), 1u);
    const Json statistics = readJsonFile(statisticsFile()).value_or(Json::array());
    ASSERT_EQ(statistics.size(), 4u);
    EXPECT_EQ(statistics[0].at("questionAnswerHistory"), blocks(Blocked::statistics) ? "" : "C");
    EXPECT_EQ(AchievementManager(quiz.id, results(), *clock).getUnlockedAchievements().empty(),
              blocks(Blocked::achievements));
    EXPECT_EQ(
        LeaderboardManager(quiz.id, results(), *clock).getLeaderboard("allTime").entries.empty(),
        blocks(Blocked::leaderboards));
}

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

}  // namespace
}  // namespace trainer
