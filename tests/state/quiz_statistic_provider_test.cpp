/*
 * Tests how quizStatisticManagerProvider entries, keyed by QuizListItem, are built by a
 * StateContainer whose work waits for a ManualExecutor, and how they share one
 * QuizStatisticManager per quiz id. The fixture writes one user quiz into a temporary folder and
 * provides the QuizManager and statistics environment that the entries read. Each test watches
 * entries, runs the executor, and then inspects the managers. Counting log records shows how many
 * managers were created and how often the quiz files were parsed. Managers that hold unsaved
 * answers stay alive after their entries end, and refreshes rebuild only the entries of the quiz
 * named.
 */
#include "state/quiz_statistic_provider.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

#include "domain/support/json_reading.h"
#include "state/quiz_manager_provider.h"
#include "state/quiz_refresh.h"
#include "state/state_container.h"
#include "tests/support/failing_writes.h"
#include "tests/support/log_capture.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/training_builders.h"

namespace trainer {
namespace {

using testing::makeQuestion;

// The fixed time on the settable clock, which is also the date of every run passed to
// processQuizResults.
const LocalDateTime kStart = makeLocalDateTime(2025, 3, 14, 9, 0);

// A header and two single-choice questions in category 1, with CRLF line ends and no trailing
// break, so that addThirdQuestion can append "\r\n" and one more row.
const std::string kQuestions =
    "ID,CATEGORY,QUESTIONTYPE,DIFFICULTY,QUESTION,PARAMETERS,EXPLANATION,CORRECTANSWERS,ANSWER1,"
    "ANSWER2,ANSWER3,SCORE,MANDATORY\r\n"
    "10000,1,SINGLE_CHOICE,3,Which port does DNS use?,author:user,0,1,53,80,443,1,false\r\n"
    "10001,1,SINGLE_CHOICE,2,Which layer routes packets?,author:user,0,1,Network,Link,Session,1,"
    "false";

// A quiz the user created ("My Quiz", English): its own files alone, no shipped content.
class QuizStatisticProviderTest : public ::testing::Test {
protected:
    QuizStatisticProviderTest() {
        // Clears QuizManager's shared cache so that a quiz parsed by an earlier test cannot stand
        // in for this test's files.
        QuizManager::clearCacheForTesting();
        // The "MyQuiz-en" stem comes from the name and language, and quizReads matches that same
        // stem in the log.
        folder.write("data/quizzes/MyQuiz-en-metadata.json",
                     R"({"id": 8, "name": "My Quiz", "language": "en"})");
        folder.write("data/quizzes/MyQuiz-en-questions.csv", kQuestions);
        const auto clock = std::make_shared<SettableWallClock>(kStart);
        // The asset folder "install" gets no files here, so the quiz exists only as user content
        // under the temporary folder.
        container.provide(statisticsQuizManagerProvider,
                          std::make_shared<QuizManager>(AssetFolder(folder.path() / "install"),
                                                        folder.path(), ContentKeyInputs{}, clock));
        // The environment shares the manager's clock, and the seeded random source keeps repeated
        // runs alike.
        container.provide(statisticsEnvironmentProvider,
                          testing::testEnvironment(folder.path(), folder.path() / "install", clock,
                                                   std::make_shared<SeededRandomSource>(1)));
    }
    // Clears the cache again so this test's parsed quiz does not reach later tests.
    ~QuizStatisticProviderTest() override { QuizManager::clearCacheForTesting(); }

    // Only id, name and user-question count are set; tests vary the count to get different keys
    // for the same quiz id 8.
    static QuizListItem myQuiz(int userQuestions = 2) {
        return {.id = 8, .quizname = "My Quiz", .numberOfUserQuestions = userQuestions};
    }
    // Counts manager creations by the provider's log line, one per build of a
    // QuizStatisticManager.
    long builds() const {
        const auto& records = log.records();
        return std::count_if(records.begin(), records.end(), [](const log::Record& record) {
            return record.message.starts_with("[Provider] Creating QuizStatisticManager");
        });
    }
    // How often the quiz's files were read and parsed into a quiz.
    long quizReads() const {
        const auto& records = log.records();
        return std::count_if(records.begin(), records.end(), [](const log::Record& record) {
            return record.message.find("built from user content: MyQuiz-en") != std::string::npos;
        });
    }
    // Rewrites the CSV with a third row, id 10002 in category 2, so the files differ from what was
    // last parsed.
    void addThirdQuestion() {
        folder.write("data/quizzes/MyQuiz-en-questions.csv",
                     kQuestions +
                         "\r\n10002,2,SINGLE_CHOICE,1,Which port does SSH use?,author:user,0,1,22,"
                         "21,25,1,false");
    }
    // Expects the entry to hold data, so call it only after the executor has run the build.
    std::shared_ptr<QuizStatisticManager> managerOf(const QuizListItem& key) {
        return container.read(quizStatisticManagerProvider(key)).value();
    }

    // Members are destroyed in reverse order: the container goes first, while the executor, folder
    // and log capture still exist.
    testing::LogCapture log;
    testing::TemporaryFolder folder;
    ManualExecutor executor;
    // The executor is declared first because the container is built with it.
    StateContainer container{executor};
};

TEST_F(QuizStatisticProviderTest, EntryIsLoadingUntilItsManagerIsInitialised) {
    const QuizListItem key = myQuiz();
    const Subscription subscription =
        container.watch(quizStatisticManagerProvider(key), [](auto&) {});
    // Watching only schedules the build, so until the executor runs, the entry is still loading.
    EXPECT_TRUE(container.read(quizStatisticManagerProvider(key)).isLoading());

    executor.runAll();

    const auto manager = managerOf(key);
    EXPECT_TRUE(manager->isInitialized());
    // Two statistics, one for each question row in kQuestions.
    EXPECT_EQ(manager->statistics().size(), 2u);
    EXPECT_EQ(manager->quizId(), 8);
    EXPECT_TRUE(log.contains("[Provider] manager.initializeStatistics() completed for 8."));
}

TEST_F(QuizStatisticProviderTest, EntriesOfOneQuizShareOneManagerWhateverListEntryKeysThem) {
    const QuizListItem dashboard = myQuiz(2);
    const QuizListItem startScreen = myQuiz(1);
    // The two keys differ only in numberOfUserQuestions, yet both name quiz 8.
    const Subscription first =
        container.watch(quizStatisticManagerProvider(dashboard), [](auto&) {});
    const Subscription second =
        container.watch(quizStatisticManagerProvider(startScreen), [](auto&) {});
    executor.runAll();

    EXPECT_EQ(managerOf(dashboard), managerOf(startScreen));
    // One creation log line proves the second key reused the manager instead of building its own.
    EXPECT_EQ(builds(), 1);
    // A change through one key's manager is seen through the other, since they are the same
    // object.
    managerOf(dashboard)->markFavorite(10001, true);
    EXPECT_TRUE(managerOf(startScreen)->isFavorite(10001));
}

// Each screen keys the quiz's statistics in its own way; a large quiz read again for every one
// of them made each screen wait for the whole file.
TEST_F(QuizStatisticProviderTest, EntryOfAnotherKeyReadsTheQuizAgainOnlyWhenItsFilesChanged) {
    const Subscription dashboard =
        container.watch(quizStatisticManagerProvider(myQuiz(2)), [](auto&) {});
    executor.runAll();
    const Subscription statisticsPage =
        container.watch(quizStatisticManagerProvider(myQuiz(0)), [](auto&) {});
    executor.runAll();
    // The second key's entry finds the quiz files unchanged and does not parse them again.
    EXPECT_EQ(quizReads(), 1) << "unchanged files are not read again";

    // Changing the files before the third key opens makes its build parse them a second time.
    addThirdQuestion();
    const Subscription startScreen =
        container.watch(quizStatisticManagerProvider(myQuiz(1)), [](auto&) {});
    executor.runAll();
    EXPECT_EQ(quizReads(), 2);
    EXPECT_EQ(managerOf(myQuiz(1))->statistics().size(), 3u) << "the new question is counted";
    // The third key still gets the manager already shared, now with three questions counted.
    EXPECT_EQ(managerOf(myQuiz(2)), managerOf(myQuiz(1)));
}

// A reset rebuilds the statistics from the questions the manager was made with; the question
// added since is brought back in though the files did not change again.
TEST_F(QuizStatisticProviderTest, AfterAResetTheQuestionsAddedSinceAreCountedAgain) {
    const Subscription dashboard =
        container.watch(quizStatisticManagerProvider(myQuiz(2)), [](auto&) {});
    executor.runAll();
    // The third question arrives before the second key opens, so the shared manager picks it up
    // then.
    addThirdQuestion();
    const Subscription statisticsPage =
        container.watch(quizStatisticManagerProvider(myQuiz(0)), [](auto&) {});
    executor.runAll();
    ASSERT_EQ(managerOf(myQuiz(0))->statistics().size(), 3u);

    // A screen that holds the manager (the start screen does) keeps it shared through the refresh.
    const auto held = managerOf(myQuiz(0));
    // The reset happens first; then refreshQuizStatistics rebuilds quiz 8's entries, which must
    // bring the third question back.
    held->resetStatistics();
    refreshQuizStatistics(container, 8);
    executor.runAll();

    // The held pointer keeps the manager alive, so the rebuilt entry hands back the same object.
    EXPECT_EQ(managerOf(myQuiz(0)), held);
    EXPECT_EQ(held->statistics().size(), 3u);
}

TEST_F(QuizStatisticProviderTest, ManagerGoesWithTheLastEntryAndANewOneReadsTheFiles) {
    const QuizListItem key = myQuiz();
    {
        // The inner scope ends this subscription, leaving the entry without observers.
        const Subscription subscription =
            container.watch(quizStatisticManagerProvider(key), [](auto&) {});
        executor.runAll();
        // The favorite must outlast the manager, so it has to reach the files.
        managerOf(key)->markFavorite(10000, true);
    }
    // This turn releases the unobserved entry and, with it, the manager.
    executor.runAll();

    const Subscription subscription =
        container.watch(quizStatisticManagerProvider(key), [](auto&) {});
    executor.runAll();
    // A second creation shows that the manager was released; the favorite below then comes from
    // the files.
    EXPECT_EQ(builds(), 2);
    EXPECT_TRUE(managerOf(key)->isFavorite(10000));
}

// Answers that a failed save left in memory alone would be lost to a manager read from the
// files: the manager outlives its entries until a save succeeds.
TEST_F(QuizStatisticProviderTest, ManagerWhoseSaveFailedOutlivesItsEntriesUntilASaveSucceeds) {
    const QuizListItem key = myQuiz();
    // The file that FailingWrites makes unwritable while it is in scope.
    const auto statisticsFile = folder.path() / "data" / "results" / "quiz_8_questions.json";
    {
        // Only writes to the statistics file fail; other writes go through.
        const testing::FailingWrites full(
            [&](const std::filesystem::path& target) { return target == statisticsFile; });
        const Subscription subscription =
            container.watch(quizStatisticManagerProvider(key), [](auto&) {});
        executor.runAll();
        // One correct answer to question 10000 taking 3 s, which the failed write leaves in memory
        // only.
        ASSERT_EQ(
            managerOf(key)
                ->processQuizResults(testing::runOf(kStart, {testing::answer(10000, true, 3)}))
                .statistics,
            SaveOutcome::notStored);
    }
    // The entry ends here, but the manager holding unsaved answers is not released.
    executor.runAll();

    {
        const Subscription subscription =
            container.watch(quizStatisticManagerProvider(key), [](auto&) {});
        executor.runAll();
        // The kept manager is handed to the new entry, so no second creation is logged.
        EXPECT_EQ(builds(), 1) << "the manager is shared, not read again";
        // With FailingWrites gone, this save succeeds and stores both the earlier answer and this
        // wrong one.
        EXPECT_EQ(
            managerOf(key)
                ->processQuizResults(testing::runOf(kStart, {testing::answer(10001, false, 3)}))
                .statistics,
            SaveOutcome::stored);
    }
    // Nothing unsaved now, so this turn lets the manager go with the entry.
    executor.runAll();

    const Subscription subscription =
        container.watch(quizStatisticManagerProvider(key), [](auto&) {});
    executor.runAll();
    EXPECT_EQ(builds(), 2) << "once stored, the manager goes with its last entry";
    // The rebuilt manager reads "C" and "W" back, which proves both answers reached the file.
    EXPECT_EQ(managerOf(key)->statistics().find(10000)->questionAnswerHistory, "C");
    EXPECT_EQ(managerOf(key)->statistics().find(10001)->questionAnswerHistory, "W");
}

// The quiz settings editor stores new exam settings while the manager is kept for answers that
// only memory holds: the readiness is measured against the new settings from the refresh on, and
// the answers stay for the next save.
TEST_F(QuizStatisticProviderTest, KeptManagerTakesNewExamSettingsAndKeepsItsUnsavedAnswers) {
    const QuizListItem key = myQuiz();
    const auto statisticsFile = folder.path() / "data" / "results" / "quiz_8_questions.json";
    const Subscription subscription =
        container.watch(quizStatisticManagerProvider(key), [](auto&) {});
    executor.runAll();
    // Keeps a pointer to the manager so the test can later check that the refresh returns the same
    // object.
    const auto kept = managerOf(key);
    {
        const testing::FailingWrites full(
            [&](const std::filesystem::path& target) { return target == statisticsFile; });
        // One correct answer taking 40 s that, with writes failing, stays in memory only.
        kept->processQuizResults(testing::runOf(kStart, {testing::answer(10000, true, 40)}));
    }
    ASSERT_TRUE(kept->hasUnsavedStatistics());

    const auto quizManager = container.read(statisticsQuizManagerProvider).value();
    // Builds quiz 8 from the files and changes only its three exam settings before storing them.
    Quiz quiz = quizManager->build(key).quiz;
    quiz.timeForExam = 1;
    quiz.questionsInExam = 3;
    quiz.percentageToPassExam = 80.0;
    quizManager->updateQuizSettings(quiz);
    // refreshQuizEntries rebuilds quiz 8's entries, and the rebuilt entry must keep the manager
    // that has unsaved answers.
    refreshQuizEntries(container, 8);
    executor.runAll();

    const auto manager = managerOf(key);
    ASSERT_EQ(manager, kept) << "the unsaved answers keep the manager";
    EXPECT_EQ(manager->timeForExam(), 1);
    EXPECT_EQ(manager->questionsInExam(), 3);
    EXPECT_EQ(manager->percentageToPass(), 80.0);
    ASSERT_TRUE(manager->latestOverallStats());
    // 20 s allowed per question against 40 s taken; one of two questions answered, right: a
    // base of 0.3 over the pass mark of 0.8.
    EXPECT_DOUBLE_EQ(manager->latestOverallStats()->timeReadiness, 0.5);
    // 0.375 is the base 0.3 divided by the pass mark 0.8, and 0.5 above is 20 s over 40 s.
    EXPECT_DOUBLE_EQ(manager->latestOverallStats()->examReadiness, 0.375);
    EXPECT_TRUE(manager->hasUnsavedStatistics());
    EXPECT_EQ(manager->statistics().find(10000)->questionAnswerHistory, "C");

    // A successful save writes the kept answer together with this new wrong one.
    manager->processQuizResults(testing::runOf(kStart, {testing::answer(10001, false, 3)}));
    ASSERT_FALSE(manager->hasUnsavedStatistics());
    const Json stored = Json::parse(folder.read(statisticsFile));
    // The stored array lists 10000 first and 10001 second, with the histories "C" and "W".
    EXPECT_EQ(stored[0].at("questionAnswerHistory"), "C");
    EXPECT_EQ(stored[1].at("questionAnswerHistory"), "W");
}

TEST_F(QuizStatisticProviderTest, QuizThatCannotBeBuiltFailsTheEntry) {
    // No files exist for id 13 "Missing", so the build fails.
    const QuizListItem key{.id = 13, .quizname = "Missing"};
    const Subscription subscription =
        container.watch(quizStatisticManagerProvider(key), [](auto&) {});
    executor.runAll();

    // The entry's error wraps QuizManager's failure, which names the metadata file it looked for
    // among the assets.
    EXPECT_EQ(container.read(quizStatisticManagerProvider(key)).errorMessage(),
              "Failed to load Quiz data for quizId 13 via QuizManager: Asset not found: "
              "assets/data/quizzes/quiz_data/Missing-en-metadata.json");
    EXPECT_TRUE(log.contains("[Provider] Error loading quiz data via QuizManager for 13"));
}

TEST_F(QuizStatisticProviderTest, RefreshRebuildsEveryEntryOfTheQuizAndNoOther) {
    const QuizListItem dashboard = myQuiz(2);
    const QuizListItem startScreen = myQuiz(1);
    const QuizListItem other{.id = 13, .quizname = "Missing"};
    std::map<int, std::vector<std::string>> seen;
    // Gives each watcher its own slot in seen, recording the kind of every state it is told.
    const auto recordAs = [&seen](int slot) {
        return [&seen, slot](const AsyncValue<std::shared_ptr<QuizStatisticManager>>& state) {
            seen[slot].emplace_back(state.kindName());
        };
    };
    const Subscription first =
        container.watch(quizStatisticManagerProvider(dashboard), recordAs(1));
    const Subscription second =
        container.watch(quizStatisticManagerProvider(startScreen), recordAs(2));
    // The third entry keys a quiz that fails to build, and a refresh of quiz 8 must not touch it.
    const Subscription third = container.watch(quizStatisticManagerProvider(other), recordAs(3));
    executor.runAll();
    const auto before = managerOf(dashboard);
    // The favorite is set before the refresh and must survive the rebuild.
    before->markFavorite(10000, true);

    refreshQuizStatistics(container, 8);
    executor.runAll();

    // Each of quiz 8's entries sees its first load and then one more loading and data after the
    // refresh.
    const std::vector<std::string> rebuilt{"loading", "data", "loading", "data"};
    EXPECT_EQ(seen[1], rebuilt);
    EXPECT_EQ(seen[2], rebuilt);
    // The other quiz's entry hears only its first load, which ends in an error.
    EXPECT_EQ(seen[3], (std::vector<std::string>{"loading", "error"}));
    EXPECT_EQ(managerOf(dashboard), managerOf(startScreen));
    EXPECT_TRUE(managerOf(startScreen)->isFavorite(10000)) << "the files are read again";
}

TEST(QuizStatisticProvider, WithoutAnAssetsFolderTheEntryFails) {
    // Collects the log lines written by this failing build.
    testing::LogCapture quiet;
    ManualExecutor executor;
    // A container with nothing provided, so the entry has no assets folder to build from.
    StateContainer container(executor);
    const Subscription subscription =
        container.watch(quizStatisticManagerProvider(QuizListItem{}), [](auto&) {});
    executor.runAll();

    EXPECT_EQ(container.read(quizStatisticManagerProvider(QuizListItem{})).errorMessage(),
              "No assets folder was provided");
}

}  // namespace
}  // namespace trainer
