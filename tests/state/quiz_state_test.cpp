/*
 * Tests QuizNotifier through quizProvider entries keyed by QuizListItem, over the shipped quiz 8
 * "Net Basics" with questions 1 to 3, installed in a temporary folder. The fixture gives the quiz
 * and statistics providers separate QuizManagers over the same files, plus a statistics
 * environment with a fixed clock and a seeded random source. Tests open an entry, let it load, and
 * call saveUserQuestion or deleteUserQuestion. They then check the loaded quiz, the user files,
 * statistics, achievements and logs, including writes that fail for only some files.
 * DashboardReturnTest records which watched entries go back to loading after navigateToDashboard
 * or refreshQuizEntries.
 */
#include "state/quiz_notifier.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "domain/achievements/achievement_manager.h"
#include "domain/content/quiz_keys.h"
#include "domain/content/quiz_list_manager.h"
#include "domain/support/json_reading.h"
#include "state/dashboard_feed_providers.h"
#include "state/navigate_to_dashboard.h"
#include "state/quiz_manager_provider.h"
#include "state/quiz_refresh.h"
#include "state/quiz_statistic_provider.h"
#include "state/state_container.h"
#include "tests/support/failing_writes.h"
#include "tests/support/log_capture.h"
#include "tests/support/quiz_test_files.h"
#include "tests/support/temporary_documents.h"
#include "tests/support/training_builders.h"

namespace trainer {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using testing::questionIds;

// Ids 1 to 3 match shipped questions, so tests use them to replace one; ids from 10000 up add a
// new question.
Question ownQuestion(int id, const std::string& text) {
    return {.id = id,
            .questionCategoryId = 1,
            .text = text,
            .parameters = "author:user",
            .answers = {{1, true, "Yes", 0}, {2, false, "No", 0}}};
}

// The shipped quiz "Net Basics" (id 8) with its questions 1 to 3.
class QuizStateTest : public ::testing::Test {
protected:
    QuizStateTest() {
        // The cache is static, so it is cleared here and in the destructor to keep one test's
        // cached quizzes out of the next.
        QuizManager::clearCacheForTesting();
        testing::installShippedQuiz(folder(), install(),
                                    R"([{"id": 8, "quizname": "Net Basics"}])");
        // Each call builds a new manager, so the quiz and statistics providers get separate
        // instances over the same folders.
        const auto manager = [&] {
            return std::make_shared<QuizManager>(AssetFolder(install()), folder().path(),
                                                 testing::kTestKey, m_clock);
        };
        container.provide(quizManagerProvider, manager());
        container.provide(statisticsQuizManagerProvider, manager());
        // The seed keeps any random choices the same from run to run.
        container.provide(statisticsEnvironmentProvider,
                          testing::testEnvironment(folder().path(), install(), m_clock,
                                                   std::make_shared<SeededRandomSource>(1)));
    }
    ~QuizStateTest() override { QuizManager::clearCacheForTesting(); }

    const testing::TemporaryFolder& folder() const { return m_documents.folder(); }
    std::filesystem::path install() const { return folder().path() / "install"; }
    std::filesystem::path userFile(const std::string& suffix) const {
        return folder().path() / "data/quizzes" / (testing::kTestStem + suffix);
    }
    // A snapshot of the questions, categories and metadata files, used to check that a refused
    // call leaves them as they were.
    std::vector<std::string> userTexts() const {
        return {folder().read(userFile("-questions.csv")),
                folder().read(userFile("-categories.csv")),
                folder().read(userFile("-metadata.json"))};
    }

    // Watches the quiz of the key until the test ends and lets it load.
    void open(const QuizListItem& key) {
        // Kept in m_watching until the fixture ends, so the entry is not released between calls.
        m_watching.push_back(container.watch(quizProvider(key), [](auto&) {}));
        executor.runAll();
    }
    QuizNotifier& notifier() { return *container.notifier(quizProvider(m_key)); }
    AsyncValue<LoadedQuiz> quizState() { return container.read(quizProvider(m_key)); }
    std::shared_ptr<QuizStatisticManager> statistics() {
        // Calls value() directly, so the statistics entry must hold data.
        return container.read(quizStatisticManagerProvider(m_key)).value();
    }
    std::vector<AchievementType> unlocked() const {
        // Reads quiz 8's achievements from disk on each call, so it shows only unlocks that
        // reached the file.
        return AchievementManager(8, m_documents.resultsPath(), *m_clock).getUnlockedAchievements();
    }

    testing::TemporaryDocuments m_documents;
    testing::LogCapture m_logs;
    std::shared_ptr<const WallClock> m_clock =
        std::make_shared<SettableWallClock>(makeLocalDateTime(2026, 3, 7, 9, 30));
    ManualExecutor executor;
    StateContainer container{executor};
    QuizListItem m_key = testing::entry();
    std::vector<Subscription> m_watching;
};

TEST_F(QuizStateTest, QuizIsLoadedOnlyOnceItsStatisticsAreInitialised) {
    std::vector<std::string> seen;
    m_watching.push_back(
        container.watch(quizProvider(m_key), [&](const AsyncValue<LoadedQuiz>& state) {
            if (state.hasData()) {
                const auto statistics = container.read(quizStatisticManagerProvider(m_key));
                // Each data state also records whether the statistics were initialised at that
                // moment.
                seen.push_back(statistics.hasData() && statistics.value()->isInitialized()
                                   ? "loaded with statistics"
                                   : "loaded without statistics");
            } else {
                seen.push_back(std::string(state.kindName()));
            }
        }));
    executor.runAll();

    // No data state appears before the statistics are ready.
    EXPECT_EQ(seen, (std::vector<std::string>{"loading", "loaded with statistics"}));
    EXPECT_EQ(questionIds(quizState().value().quiz), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(statistics()->statistics().size(), 3u);
}

TEST_F(QuizStateTest, SaveWhileTheStatisticsReloadStoresTheQuestionAndLogsItSevere) {
    open(m_key);
    // Only the statistics go back to loading; the quiz entry keeps the data it has already built.
    container.invalidate(quizStatisticManagerProvider(m_key));
    ASSERT_TRUE(container.read(quizStatisticManagerProvider(m_key)).isLoading());

    EXPECT_TRUE(quizState().hasData()) << "the quiz read its statistics entry once";
    EXPECT_EQ(notifier().saveUserQuestion(ownQuestion(10000, "Saved all the same")),
              SaveOutcome::stored);

    EXPECT_THAT(folder().read(userFile("-questions.csv")), HasSubstr("Saved all the same"));
    const auto severe = std::find_if(
        m_logs.records().begin(), m_logs.records().end(), [](const log::Record& record) {
            return record.level == log::kSevere &&
                   record.message.find("Stats manager not ready") != std::string::npos;
        });
    ASSERT_NE(severe, m_logs.records().end());
    // The save still stores, and logs at severe level with the statistics entry's kind name.
    EXPECT_EQ(severe->message,
              "QuizNotifier: Stats manager not ready during save. Cannot sync stats. State: "
              "loading");
    // After the statistics reload, the quiz shows the new question and the statistics hold data
    // again.
    executor.runAll();
    EXPECT_EQ(questionIds(quizState().value().quiz), (std::vector<int>{1, 2, 3, 10000}));
    EXPECT_TRUE(container.read(quizStatisticManagerProvider(m_key)).hasData());
}

TEST_F(QuizStateTest, QuizThatCannotBeBuiltFailsWithTheBuildsOwnError) {
    const QuizListItem nowhere = testing::entry(9, "Nowhere");
    std::string buildError;
    try {
        // Captures the manager's own build error for the key, so the entry's error can be compared
        // with it word for word.
        container.read(quizManagerProvider).value()->build(nowhere);
    } catch (const std::exception& error) {
        buildError = error.what();
    }
    ASSERT_FALSE(buildError.empty());

    open(nowhere);

    EXPECT_EQ(container.read(quizProvider(nowhere)).errorMessage(), buildError);
}

TEST_F(QuizStateTest, NewQuestionIsStoredGetsStatisticsAndUnlocksTheFirstOwnQuestion) {
    open(m_key);

    EXPECT_EQ(notifier().saveUserQuestion(ownQuestion(10000, "Own")), SaveOutcome::stored);

    EXPECT_EQ(questionIds(quizState().value().quiz), (std::vector<int>{1, 2, 3, 10000}));
    EXPECT_NE(statistics()->statistics().find(10000), nullptr);
    // A new own question unlocks firstUserQuestion, and the quiz list counts one user question.
    EXPECT_EQ(unlocked(), std::vector{AchievementType::firstUserQuestion});
    const QuizListManager list(AssetFolder(install()), folder().path(), m_clock);
    EXPECT_EQ(list.loadQuizList().front().numberOfUserQuestions, 1);
    EXPECT_TRUE(m_logs.contains("QuizNotifier: Checking user question achievements with count: 1"));
}

TEST_F(QuizStateTest, TwoEntriesOfOneQuizKeepWhatTheOtherSaved) {
    open(m_key);
    // A second key for the same quiz, as the dashboard uses, with its own entry and notifier.
    const QuizListItem dashboard = dashboardKey(quizState().value().quiz);
    open(dashboard);
    QuizNotifier& fromDashboard = *container.notifier(quizProvider(dashboard));

    ASSERT_EQ(notifier().saveUserQuestion(ownQuestion(10000, "From the list")),
              SaveOutcome::stored);
    ASSERT_EQ(fromDashboard.saveUserQuestion(ownQuestion(10001, "From the dashboard")),
              SaveOutcome::stored);

    // Each save adds to what is stored, so the dashboard entry ends with the list entry's question
    // as well as its own.
    EXPECT_EQ(questionIds(container.read(quizProvider(dashboard)).value().quiz),
              (std::vector<int>{1, 2, 3, 10000, 10001}));
    const std::string stored = folder().read(userFile("-questions.csv"));
    EXPECT_THAT(stored, HasSubstr("From the list"));
    EXPECT_THAT(stored, HasSubstr("From the dashboard"));
}

TEST_F(QuizStateTest, ChangedQuestionReplacesItsShippedOneAndChecksNoAchievement) {
    open(m_key);

    // Id 2 is a shipped question, so it is replaced where it stands, at index 1, and no
    // achievement check is logged.
    EXPECT_EQ(notifier().saveUserQuestion(ownQuestion(2, "Two, in my words")), SaveOutcome::stored);

    const Quiz& quiz = quizState().value().quiz;
    EXPECT_EQ(questionIds(quiz), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(quiz.questions[1].text, "Two, in my words");
    EXPECT_TRUE(unlocked().empty());
    EXPECT_TRUE(m_logs.contains("QuizNotifier: Updating existing question 2"));
}

TEST_F(QuizStateTest, QuestionsOwnExplanationIsStoredWithIt) {
    open(m_key);
    Question own = ownQuestion(10000, "Own");
    const auto saveWith = [&](const std::string& shown, const std::string& field) {
        // The edit is built from the loaded quiz and the question's current explanation id.
        // Keeping the returned id makes the next save change the same explanation instead of
        // adding one.
        const ExplanationEdit edit =
            editExplanation(quizState().value().quiz, own.id, own.explanationId, shown, field);
        own.explanationId = edit.explanationId;
        return notifier().saveUserQuestion(own, edit);
    };

    ASSERT_EQ(saveWith("", "Because I say so."), SaveOutcome::stored);
    ASSERT_EQ(saveWith("Because I say so.", "Because of the standard."), SaveOutcome::stored);
    ASSERT_EQ(saveWith("Because of the standard.", "Because of RFC 791."), SaveOutcome::stored);

    const Quiz& quiz = quizState().value().quiz;
    // Three saves leave the shipped explanation and one own explanation, holding the last text.
    ASSERT_EQ(quiz.explanations.size(), 2u) << "the shipped one and the own one, once";
    EXPECT_EQ(quiz.explanations.back().id, own.explanationId);
    EXPECT_EQ(quiz.explanations.back().text, "Because of RFC 791.");
    const std::string stored = folder().read(userFile("-explanations.csv"));
    EXPECT_THAT(stored, HasSubstr(std::to_string(own.explanationId) +
                                  ",Explanation for Question 10000,Because of RFC 791."));
    EXPECT_THAT(stored, Not(HasSubstr("Because of the standard.")));
}

TEST_F(QuizStateTest, SavingOrDeletingBeforeTheQuizHasLoadedChangesNothing) {
    // No runAll, so the entry is still loading when save and delete are called.
    m_watching.push_back(container.watch(quizProvider(m_key), [](auto&) {}));

    EXPECT_EQ(notifier().saveUserQuestion(ownQuestion(10000, "Too early")), SaveOutcome::notStored);
    EXPECT_FALSE(notifier().deleteUserQuestion(10000));
    EXPECT_FALSE(std::filesystem::exists(userFile("-questions.csv")));
    EXPECT_TRUE(m_logs.contains("QuizNotifier: Cannot save, current quiz data not loaded."));
    EXPECT_TRUE(m_logs.contains("QuizNotifier: Cannot delete, quiz data not loaded."));
}

TEST_F(QuizStateTest, DeletedQuestionGoesWithItsStatistics) {
    open(m_key);
    ASSERT_EQ(notifier().saveUserQuestion(ownQuestion(10000, "Own")), SaveOutcome::stored);
    ASSERT_EQ(notifier().saveUserQuestion(ownQuestion(10001, "Other")), SaveOutcome::stored);

    EXPECT_TRUE(notifier().deleteUserQuestion(10000));

    EXPECT_EQ(questionIds(quizState().value().quiz), (std::vector<int>{1, 2, 3, 10001}));
    EXPECT_EQ(statistics()->statistics().find(10000), nullptr);
    EXPECT_NE(statistics()->statistics().find(10001), nullptr);
    // Rows are separated by CRLF, so this checks that no row starts with id 10000.
    EXPECT_THAT(folder().read(userFile("-questions.csv")), ::testing::Not(HasSubstr("\r\n10000,")));
}

TEST_F(QuizStateTest, ShippedQuestionCannotBeDeleted) {
    open(m_key);
    ASSERT_EQ(notifier().saveUserQuestion(ownQuestion(10000, "Own")), SaveOutcome::stored);
    const std::vector<std::string> before = userTexts();

    // Question 1 is shipped only, so the delete is refused and neither the files nor its
    // statistics change.
    EXPECT_FALSE(notifier().deleteUserQuestion(1));

    EXPECT_EQ(userTexts(), before);
    EXPECT_EQ(questionIds(quizState().value().quiz), (std::vector<int>{1, 2, 3, 10000}));
    EXPECT_NE(statistics()->statistics().find(1), nullptr);
    EXPECT_TRUE(m_logs.contains("Question 1 not found in user content for quiz 8. Cannot delete."));
}

// The refusal is the call's to report; the quiz stays loaded as it was read.
TEST_F(QuizStateTest, UnreadableUserContentMakesSaveAndDeleteRefuseAndTheQuizStaysLoaded) {
    open(m_key);
    ASSERT_EQ(notifier().saveUserQuestion(ownQuestion(10000, "Own")), SaveOutcome::stored);
    // Overwrites the categories file with content the loader cannot read. Both entries are then
    // invalidated and reloaded, so the quiz loads without user content and records an error naming
    // that file.
    folder().write(userFile("-categories.csv"),
                   testing::kCategoryHeader + "\r\n10000,Mine,0,,no sort index,,x");
    const std::vector<std::string> before = userTexts();
    container.invalidate(quizStatisticManagerProvider(m_key));
    container.invalidate(quizProvider(m_key));
    executor.runAll();
    ASSERT_FALSE(quizState().value().userContentLoaded);
    EXPECT_THAT(quizState().value().userContentError,
                HasSubstr(userFile("-categories.csv").string() + ": "));

    // Saving now could overwrite the user files, so it is refused and the quiz stays loaded.
    EXPECT_EQ(notifier().saveUserQuestion(ownQuestion(10001, "Would overwrite")),
              SaveOutcome::notStored);
    ASSERT_TRUE(quizState().hasData()) << quizState().errorMessage();
    EXPECT_FALSE(quizState().value().userContentLoaded);
    EXPECT_EQ(userTexts(), before);

    EXPECT_FALSE(notifier().deleteUserQuestion(10000));
    ASSERT_TRUE(quizState().hasData()) << quizState().errorMessage();
    // The quiz shows only the shipped questions, but the statistics still hold 10000 from their
    // own file.
    EXPECT_EQ(questionIds(quizState().value().quiz), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(userTexts(), before);
    EXPECT_NE(statistics()->statistics().find(10000), nullptr);
}

TEST_F(QuizStateTest, OwnQuestionThatCannotBeStoredLeavesTheQuizLoadedAsStored) {
    open(m_key);
    ASSERT_EQ(notifier().saveUserQuestion(ownQuestion(10000, "Own")), SaveOutcome::stored);
    const std::vector<std::string> before = userTexts();
    {
        // With every write failing, neither a change nor an addition is stored, and the quiz keeps
        // the stored "Own".
        const testing::FailingWrites full(testing::FailingWrites::all());
        EXPECT_EQ(notifier().saveUserQuestion(ownQuestion(10000, "Changed on a full disk")),
                  SaveOutcome::notStored);
        EXPECT_EQ(notifier().saveUserQuestion(ownQuestion(10001, "New on a full disk")),
                  SaveOutcome::notStored);
    }

    ASSERT_TRUE(quizState().hasData()) << quizState().errorMessage();
    const Quiz& quiz = quizState().value().quiz;
    EXPECT_EQ(questionIds(quiz), (std::vector<int>{1, 2, 3, 10000}));
    EXPECT_EQ(quiz.questions.back().text, "Own");
    EXPECT_EQ(userTexts(), before);
}

// The question is stored, so the save says so; its statistics reach the file with the next save.
TEST_F(QuizStateTest, OwnQuestionStoredWhileItsStatisticsCannotBeIsReportedSaved) {
    open(m_key);
    const std::filesystem::path statisticsFile =
        m_documents.resultsPath() / "quiz_8_questions.json";
    {
        // Only the statistics file fails. The question is still reported stored, and the
        // statistics are left marked unsaved.
        const testing::FailingWrites full(
            [&](const std::filesystem::path& target) { return target == statisticsFile; });
        EXPECT_EQ(notifier().saveUserQuestion(ownQuestion(10000, "Own")), SaveOutcome::stored);
    }

    ASSERT_TRUE(quizState().hasData()) << quizState().errorMessage();
    EXPECT_EQ(questionIds(quizState().value().quiz), (std::vector<int>{1, 2, 3, 10000}));
    EXPECT_TRUE(statistics()->hasUnsavedStatistics());
    // The next save writes the pending statistics together with its own.
    EXPECT_EQ(notifier().saveUserQuestion(ownQuestion(10001, "Another")), SaveOutcome::stored);
    EXPECT_THAT(folder().read(statisticsFile), HasSubstr("\"questionId\":10000"));
}

// A save reported failed would be made again, and a new question then stored twice.
TEST_F(QuizStateTest, OwnQuestionStoredWhileItsAchievementCannotBeIsReportedSaved) {
    open(m_key);
    const std::filesystem::path achievementsFile =
        AchievementManager::achievementsFile(m_documents.resultsPath(), 8);
    {
        // Only the achievements file fails. The save is reported stored, and the unlock appears
        // after the next successful save.
        const testing::FailingWrites full(
            [&](const std::filesystem::path& target) { return target == achievementsFile; });
        EXPECT_EQ(notifier().saveUserQuestion(ownQuestion(10000, "Own")), SaveOutcome::stored);
    }

    ASSERT_TRUE(quizState().hasData()) << quizState().errorMessage();
    EXPECT_EQ(questionIds(quizState().value().quiz), (std::vector<int>{1, 2, 3, 10000}));
    EXPECT_TRUE(unlocked().empty());
    EXPECT_EQ(notifier().saveUserQuestion(ownQuestion(10001, "Another")), SaveOutcome::stored);
    EXPECT_EQ(unlocked(), std::vector{AchievementType::firstUserQuestion});
}

TEST_F(QuizStateTest, DeletingWhileTheStatisticsReloadReturnsFalse) {
    open(m_key);
    ASSERT_EQ(notifier().saveUserQuestion(ownQuestion(10000, "Own")), SaveOutcome::stored);
    const std::vector<std::string> before = userTexts();
    // While the statistics reload, deleting is refused, unlike saving, and the files stay as they
    // were.
    container.invalidate(quizStatisticManagerProvider(m_key));

    EXPECT_FALSE(notifier().deleteUserQuestion(10000));
    EXPECT_EQ(userTexts(), before);
}

TEST_F(QuizStateTest, FailedStatisticsCleanupStillCountsAsDeleted) {
    open(m_key);
    ASSERT_EQ(notifier().saveUserQuestion(ownQuestion(10000, "Own")), SaveOutcome::stored);
    const std::filesystem::path statisticsFile =
        m_documents.resultsPath() / "quiz_8_questions.json";
    std::filesystem::remove(statisticsFile);
    // A folder now stands where the statistics file goes, so the statistics cleanup fails. The
    // delete is still reported done.
    folder().write(statisticsFile / "blocks", "a folder where the statistics file belongs");

    EXPECT_TRUE(notifier().deleteUserQuestion(10000));

    EXPECT_EQ(questionIds(quizState().value().quiz), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(m_logs.contains("Error during statistics cleanup for question 10000"));
}

// A screen that records where it was asked to go.
class RecordingScreen : public ScreenNavigator {
public:
    // Reports whether it is still shown, and records each location it is asked to show along with
    // the quiz id.
    bool isStillShown() const override { return shown; }
    void replaceLocation(std::string_view path, const Quiz& quiz) override {
        locations.emplace_back(path, quiz.id);
    }

    bool shown = true;
    std::vector<std::pair<std::string, int>> locations;
};

class DashboardReturnTest : public QuizStateTest {
protected:
    // Opens the quiz and saves one own question, so the dashboard key counts one user question. It
    // then watches seven entries, lets them load and forgets their first loading states.
    DashboardReturnTest() {
        open(m_key);
        EXPECT_EQ(notifier().saveUserQuestion(ownQuestion(10000, "Own")), SaveOutcome::stored);
        m_quiz = quizState().value().quiz;
        m_dashboard = dashboardKey(m_quiz);
        track("dashboard quiz", quizProvider(m_dashboard));
        track("dashboard statistics", quizStatisticManagerProvider(m_dashboard));
        track("sessions", recentSessionsProvider(8));
        track("leaderboard", leaderboardPreviewProvider(8));
        track("start screen quiz", quizProvider(quizKey(m_quiz, 0, 0)));
        track("other quiz's sessions", recentSessionsProvider(9));
        track("list entry quiz", quizProvider(m_key));
        executor.runAll();
        m_reloads.clear();
        // What the run that led back stored.
        const QuizResult run{.id = 8, .date = makeLocalDateTime(2026, 3, 7, 9)};
        // The session and leaderboard files are written after the entries loaded, so only entries
        // that reload pick them up.
        folder().write(m_documents.resultsPath() / "quiz_8_sessions.json",
                       Json::array({run.toJson()}).dump());
        const LeaderboardEntry entry{.userName = "Player 1", .quizId = 8, .totalScore = 40};
        folder().write(m_documents.resultsPath() / "leaderboards/quiz_8_allTime.json",
                       Json{{"quizId", 8}, {"entries", Json::array({entry.toJson()})}}.dump());
    }

    // Counts each time the entry goes back to loading.
    template <class H>
    void track(const std::string& name, const H& handle) {
        // Records the name each time the entry goes back to loading, whatever kind of value it
        // holds.
        m_watching.push_back(container.watch(handle, [this, name](const auto& state) {
            if (state.isLoading()) {
                m_reloads.push_back(name);
            }
        }));
    }

    Quiz m_quiz;
    QuizListItem m_dashboard;
    std::vector<std::string> m_reloads;
    RecordingScreen m_screen;
};

TEST_F(DashboardReturnTest, DropsExactlyTheDashboardsEntriesAndAsksForTheDashboard) {
    EXPECT_EQ(m_dashboard, (QuizListItem{.id = 8,
                                         .quizname = "Net Basics",
                                         .description = "An empty default quiz",
                                         .quiztype = QuizType::Trivia,
                                         .quizstatus = QuizStatus::NEW,
                                         .numberOfQuestions = 0,
                                         .numberOfUserQuestions = 1,
                                         .logo = "",
                                         .format = "csv",
                                         .allowEdit = true,
                                         .language = "en"}));
    // The sessions entry loaded before the session file was written.
    EXPECT_TRUE(container.read(recentSessionsProvider(8)).value().empty());

    navigateToDashboard(container, m_screen, m_quiz);
    executor.runAll();

    // Sorted so the check does not depend on the order in which entries reload.
    std::sort(m_reloads.begin(), m_reloads.end());
    // Exactly these four reload. The start screen quiz, the list entry quiz and quiz 9's sessions
    // keep their state.
    EXPECT_EQ(m_reloads, (std::vector<std::string>{"dashboard quiz", "dashboard statistics",
                                                   "leaderboard", "sessions"}));
    EXPECT_EQ(container.read(recentSessionsProvider(8)).value().size(), 1u);
    EXPECT_EQ(container.read(leaderboardPreviewProvider(8)).value().front().totalScore, 40);
    EXPECT_TRUE(container.read(quizProvider(m_dashboard)).hasData());
    EXPECT_EQ(m_screen.locations,
              (std::vector<std::pair<std::string, int>>{{"/quiz-dashboard", 8}}));
}

TEST_F(DashboardReturnTest, RefreshOfTheQuizReloadsEveryEntryOfItsIdWithTheNewQuestions) {
    // A screen further down still holds the quiz's statistics, so they are shared on.
    const std::shared_ptr<QuizStatisticManager> held = statistics();
    // Stored without the notifier, as an import does.
    const auto manager = container.read(quizManagerProvider).value();
    // Built and saved straight through the manager, so no notifier sees the new question.
    LoadedQuiz imported = manager->build(m_key);
    imported.quiz.questions.push_back(ownQuestion(10001, "Imported"));
    manager->saveQuiz(imported);

    refreshQuizEntries(container, 8);
    executor.runAll();

    std::sort(m_reloads.begin(), m_reloads.end());
    // Every quiz entry of id 8 reloads, plus the dashboard statistics, but not the sessions or the
    // leaderboard.
    EXPECT_EQ(m_reloads, (std::vector<std::string>{"dashboard quiz", "dashboard statistics",
                                                   "list entry quiz", "start screen quiz"}));
    for (const QuizListItem& key : {m_key, m_dashboard, quizKey(m_quiz, 0, 0)}) {
        EXPECT_EQ(questionIds(container.read(quizProvider(key)).value().quiz),
                  (std::vector<int>{1, 2, 3, 10000, 10001}));
    }
    // After the reload, the dashboard statistics entry holds the same object that was held, and
    // that object now counts 10001.
    EXPECT_EQ(container.read(quizStatisticManagerProvider(m_dashboard)).value(), held);
    EXPECT_NE(held->statistics().find(10001), nullptr)
        << "the shared statistics count the imported question";
}

TEST_F(DashboardReturnTest, ScreenNoLongerShownDropsTheEntriesButDoesNotNavigate) {
    // The screen reports that it is gone: the same entries are dropped, but no location is
    // requested.
    m_screen.shown = false;

    navigateToDashboard(container, m_screen, m_quiz);
    executor.runAll();

    EXPECT_EQ(m_reloads.size(), 4u);
    EXPECT_EQ(container.read(recentSessionsProvider(8)).value().size(), 1u);
    EXPECT_TRUE(m_screen.locations.empty());
}

}  // namespace
}  // namespace trainer
