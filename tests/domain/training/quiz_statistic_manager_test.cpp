/*
 * Tests QuizStatisticManager, which keeps one statistic per question of quiz 8 in memory and in
 * quiz_8_questions.json. From those statistics it writes quiz_8_categories.json and
 * quiz_8_quiz.json, rebuilds them from quiz_8_sessions.json on recovery, and unlocks achievements
 * after runs. initializeStatistics must run before use; it brings the stored statistics in step
 * with the question list. The fixture's write hook fails the next write of each path put in
 * `blocked`. This lets the tests check, for each failed save, what memory and the files hold, and
 * what SaveOutcome, hasUnsavedStatistics and the thrown errors tell the caller.
 */
#include "domain/training/quiz_statistic_manager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "domain/achievements/achievement_manager.h"
#include "domain/support/file_error.h"
#include "domain/support/json_reading.h"
#include "tests/support/failing_saves.h"
#include "tests/support/failing_writes.h"
#include "tests/support/log_capture.h"
#include "tests/support/temporary_folder.h"
#include "tests/support/training_builders.h"

namespace trainer {
namespace {

using S = QuestionAnswerStatus;
using testing::answer;
using testing::makeQuestion;
using testing::runOf;

// Start time of the fixture's clock and the stamp of most runs. lastTrained follows the clock at
// processing time, not the run's stamp, as the worked run shows.
const LocalDateTime kStart = makeLocalDateTime(2025, 3, 14, 9, 0);

// The files after the worked run below: category 10 holds questions 1 (CC) and 2 (WC), category
// 20 question 3 (W); exam 30 minutes for 10 questions, pass mark 50.
const std::string kExpectedCategories =
    R"({"10":{"categoryId":10,"totalQuestions":2,"correctCount":2,"incorrectCount":0,)"
    R"("forgottenCount":0,"unansweredCount":0,"avgDifficulty":1.2321428571428572,)"
    R"("avgResponseTime":12.0},)"
    R"("20":{"categoryId":20,"totalQuestions":1,"correctCount":0,"incorrectCount":1,)"
    R"("forgottenCount":0,"unansweredCount":0,"avgDifficulty":2.0,"avgResponseTime":5.0}})";
const std::string kExpectedOverall =
    R"({"totalQuestions":3,"avgResponseTime":9.666666666666666,)"
    R"("avgDifficulty":1.4880952380952381,"avgQuestionWords":12.0,"totalAnswerWords":30,)"
    R"("correctCount":2,"wrongCount":1,"forgottenCount":0,"newCount":0,"coverage":1.0,)"
    R"("favoriteCount":0,"dueTodayCount":0,"overdueCount":0,"masteryRate":0.6666666666666666,)"
    R"("masteryLevelCC":0.3333333333333333,"timeReadiness":1.0,"examReadiness":0.711111111111111})";
// Question 2 after both runs. numberOfAnswers counts its four answers, and both length factors are
// 1.0 because its 12 and 3 words equal the quiz's means. lastTrained is the clock at the second
// run, 10:00, not the run's 9:55 stamp.
const std::string kExpectedSecondStatistic =
    R"({"questionId":2,"categoryId":10,"numberOfAnswers":4,"questionLengthFactor":1.0,)"
    R"("answerLengthFactor":1.0,"difficulty":"VERY_HARD","userDifficulty":1.4642857142857144,)"
    R"("avgResponseTime":15.0,"questionAnswerHistory":"WC","isFavorite":false,)"
    R"("questionStatus":"CORRECT","lastTrained":"2025-03-15T10:00:00.000",)"
    R"("nextTraining":"2025-03-16T10:00:00.000"})";

// Three questions of 12 words; every answer has 3 words, so the quiz's means are 12 and 3.
std::vector<Question> threeQuestions() {
    // Question 2 is a VERY_HARD multiple choice and question 3 a MODERATE true/false with two
    // answers in category 20, so content and category fields differ between them.
    return {
        makeQuestion(1, 10, 12, {3, 3, 3, 3}),
        makeQuestion(2, 10, 12, {3, 3, 3, 3}, QuestionDifficulty::VERY_HARD,
                     QuestionType::MULTIPLE_CHOICE),
        makeQuestion(3, 20, 12, {3, 3}, QuestionDifficulty::MODERATE, QuestionType::TRUE_FALSE)};
}

class QuizStatisticManagerTest : public ::testing::Test {
protected:
    // Builds a manager for quiz 8 on the temporary folder, with the install folder inside it. The
    // clock and random source are the fixture's shared pointers, so every manager in one test sees
    // the same time.
    std::unique_ptr<QuizStatisticManager> makeManager(std::vector<Question> questions,
                                                      bool userContentLoaded = true) {
        return std::make_unique<QuizStatisticManager>(
            std::move(questions), 8,
            testing::testEnvironment(folder.path(), folder.path() / "install", clock, random),
            userContentLoaded);
    }
    std::unique_ptr<QuizStatisticManager> initialized(std::vector<Question> questions,
                                                      bool userContentLoaded = true) {
        auto manager = makeManager(std::move(questions), userContentLoaded);
        manager->initializeStatistics();
        return manager;
    }
    std::string results(const std::string& name) const {
        return folder.read(std::filesystem::path("data") / "results" / name);
    }
    void writeResults(const std::string& name, const std::string& content) const {
        folder.write(std::filesystem::path("data") / "results" / name, content);
    }
    // Reads the achievements back through a fresh AchievementManager on the results folder, so it
    // shows only what reached the file.
    std::vector<AchievementType> unlocked() const {
        return AchievementManager(8, folder.path() / "data" / "results", *clock)
            .getUnlockedAchievements();
    }
    // Question ids in the order the statistics file lists them; several tests check that order as
    // well as the set.
    std::vector<int> storedIds() const {
        std::vector<int> ids;
        for (const Json& element : Json::parse(results("quiz_8_questions.json"))) {
            ids.push_back(element.at("questionId").get<int>());
        }
        return ids;
    }
    // The next write of the results file `name` fails, as a full disk would make it fail.
    void blockWritesOf(const std::string& name) {
        blocked.insert(folder.path() / "data" / "results" / name);
    }

    testing::LogCapture log;
    testing::TemporaryFolder folder;
    std::shared_ptr<SettableWallClock> clock = std::make_shared<SettableWallClock>(kStart);
    std::shared_ptr<SeededRandomSource> random = std::make_shared<SeededRandomSource>(11);
    std::set<std::filesystem::path> blocked;
    // A write fails when its target is in `blocked`, and erase removes the target at that moment,
    // so each blockWritesOf covers one write. `blocked` is declared first, so it is built before
    // the hook and destroyed after it.
    testing::FailingWrites failing{
        [this](const std::filesystem::path& target) { return blocked.erase(target) > 0; }};
};

TEST_F(QuizStatisticManagerTest, NewQuizGetsAStatisticPerQuestionAndAllThreeFiles) {
    auto manager = makeManager(threeQuestions());
    EXPECT_FALSE(manager->isInitialized());
    EXPECT_FALSE(manager->latestOverallStats());

    manager->initializeStatistics();

    EXPECT_TRUE(manager->isInitialized());
    // A new quiz stores one statistic per question in question order. It also writes the overall
    // file, with all three questions new, and the category file, with one entry per category.
    EXPECT_EQ(storedIds(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(manager->statistics().find(3)->questionStatus, S::NEW);
    EXPECT_EQ(Json::parse(results("quiz_8_quiz.json")).at("newCount"), 3);
    EXPECT_EQ(Json::parse(results("quiz_8_categories.json")).size(), 2u);
    EXPECT_TRUE(log.contains("Initializing new statistics file: "));
    EXPECT_FALSE(
        std::filesystem::exists(folder.path() / "data" / "results" / "quiz_8_questions.json.tmp"));
}

TEST_F(QuizStatisticManagerTest, StatisticsFollowQuestionsAddedAndRemoved) {
    // The first manager, on questions 1, 2 and 99, stores an answer to 2. A second manager on the
    // same folder then starts with questions 2, 1 and 3.
    initialized(
        {makeQuestion(1, 10, 5, {1}), makeQuestion(2, 10, 5, {1}), makeQuestion(99, 10, 5, {1})})
        ->processQuizResults(runOf(kStart, {answer(2, true, 4)}));

    auto manager = initialized(
        {makeQuestion(2, 10, 5, {1}), makeQuestion(1, 10, 5, {1}), makeQuestion(3, 30, 5, {1})});

    // Kept statistics stay in the file's order and the new one is appended, so the file reads 1,
    // 2, 3 although the questions come as 2, 1, 3. Question 99 is dropped, and 2 keeps its C.
    EXPECT_EQ(storedIds(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(manager->statistics().find(2)->questionAnswerHistory, "C");
    EXPECT_TRUE(log.contains("Missing statistic for question 3. Creating initial entry."));
    EXPECT_TRUE(log.contains("Removing statistics for 1 obsolete questions."));
}

TEST_F(QuizStatisticManagerTest, StatisticsOfMissingUserQuestionsStayWhenTheirContentFailed) {
    initialized({makeQuestion(1, 10, 5, {1}), makeQuestion(10001, 10, 5, {1})})
        ->processQuizResults(runOf(kStart, {answer(10001, false, 4)}));

    // With userContentLoaded false, question 10001 is absent from the list, yet its statistic
    // stays with its W history instead of being dropped as 99 was above.
    auto manager = initialized({makeQuestion(1, 10, 5, {1})}, false);

    EXPECT_EQ(storedIds(), (std::vector<int>{1, 10001}));
    EXPECT_EQ(manager->statistics().find(10001)->questionAnswerHistory, "W");
}

TEST_F(QuizStatisticManagerTest, SyncAddsNewQuestionsAndRebuildsChangedContentOnly) {
    auto manager = initialized(threeQuestions());
    manager->processQuizResults(runOf(kStart, {answer(1, true, 7, true), answer(3, false, 9)}));
    std::vector<Question> edited = threeQuestions();
    edited[0].text = "Another wording of the same question";
    // Rewording a question changes nothing the statistics keep. An empty list neither changes nor
    // removes anything, as the four ids stored later show.
    EXPECT_FALSE(manager->syncQuestions(edited));
    EXPECT_FALSE(manager->syncQuestions({}));

    edited[2].difficulty = QuestionDifficulty::EASY;
    edited.push_back(makeQuestion(4, 20, 6, {2, 2}));
    // The clock moves on five hours, so a rebuild that stamped the current time would show in
    // lastTrained; it stays kStart.
    clock->advance(std::chrono::hours(5));
    ASSERT_TRUE(manager->syncQuestions(edited));

    // Changing the content difficulty rebuilds question 3 with EASY, while its history, status,
    // training time and learned difficulty carry over.
    const QuestionStatistic& rebuilt = *manager->statistics().find(3);
    EXPECT_EQ(rebuilt.difficulty, QuestionDifficulty::EASY);
    EXPECT_EQ(rebuilt.questionAnswerHistory, "W");
    EXPECT_EQ(rebuilt.questionStatus, S::WRONG);
    EXPECT_EQ(rebuilt.lastTrained, kStart);
    EXPECT_DOUBLE_EQ(rebuilt.userDifficulty, 2.0);
    EXPECT_NEAR(rebuilt.avgResponseTime, 18 / 3.33 + 1.8 + 3.0, 1e-12);
    EXPECT_EQ(manager->statistics().find(1)->questionAnswerHistory, "C");
    EXPECT_EQ(storedIds(), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(Json::parse(results("quiz_8_quiz.json")).at("totalQuestions"), 4);
}

TEST_F(QuizStatisticManagerTest, WorkedRunGivesExactStatisticsAndFiles) {
    // The quiz's metadata file gives the exam time, the question count and the pass mark that the
    // getters below report.
    folder.write(
        "data/quizzes/quiz_8-metadata.json",
        R"({"time_for_exam": 30, "questions_in_exam": 10, "percentage_to_pass_exam": 50})");
    auto manager = initialized(threeQuestions());
    EXPECT_EQ(manager->timeForExam(), 30);
    EXPECT_EQ(manager->questionsInExam(), 10);
    EXPECT_DOUBLE_EQ(manager->percentageToPass(), 50.0);

    clock->set(makeLocalDateTime(2025, 3, 14, 10, 0));
    // First run, with the clock at 10:00 on the 14th. Question 1 is right in 7 s, question 2 wrong
    // in 20 s and marked favourite, and question 77, which has no statistic, is skipped with a
    // warning.
    manager->processQuizResults(
        runOf(kStart, {answer(1, true, 7), answer(2, false, 20, true), answer(77, true, 3)}));
    EXPECT_TRUE(
        log.contains("Warning: Statistic not found for question 77 during result processing."));
    clock->set(makeLocalDateTime(2025, 3, 15, 10, 0));
    // Second run a day later: 1 right in 11 s, 2 right in 10 s, 3 wrong in 5 s.
    manager->processQuizResults(
        runOf(makeLocalDateTime(2025, 3, 15, 9, 55),
              {answer(1, true, 11), answer(2, true, 10), answer(3, false, 5)}));

    const StatisticMap& statistics = manager->statistics();
    const QuestionStatistic& first = *statistics.find(1);
    EXPECT_EQ(first.questionAnswerHistory, "CC");
    EXPECT_EQ(first.questionStatus, S::CORRECT);
    // (7 + 11) / 2 = 9.
    EXPECT_DOUBLE_EQ(first.avgResponseTime, 9.0);
    EXPECT_DOUBLE_EQ(first.userDifficulty, 1.0);
    EXPECT_EQ(first.lastTrained, makeLocalDateTime(2025, 3, 15, 10, 0));
    // A day after the clock time of the run that last trained it.
    EXPECT_EQ(first.nextTraining, makeLocalDateTime(2025, 3, 16, 10, 0));
    const QuestionStatistic& second = *statistics.find(2);
    EXPECT_EQ(second.questionAnswerHistory, "WC");
    EXPECT_EQ(second.questionStatus, S::CORRECT);
    // (20 + 10) / 2 = 15.
    EXPECT_DOUBLE_EQ(second.avgResponseTime, 15.0);
    EXPECT_NEAR(second.userDifficulty, 1.464286, 1e-6);
    EXPECT_FALSE(second.isFavorite) << "the mark of the latest run";
    const QuestionStatistic& third = *statistics.find(3);
    EXPECT_EQ(third.questionAnswerHistory, "W");
    EXPECT_EQ(third.questionStatus, S::WRONG);
    EXPECT_DOUBLE_EQ(third.avgResponseTime, 5.0);
    EXPECT_DOUBLE_EQ(third.userDifficulty, 2.0);

    EXPECT_EQ(results("quiz_8_categories.json"), kExpectedCategories);
    EXPECT_EQ(results("quiz_8_quiz.json"), kExpectedOverall);
    EXPECT_EQ(Json::parse(results("quiz_8_questions.json"))[1].dump(), kExpectedSecondStatistic);
    EXPECT_EQ(manager->latestOverallStats()->toJson().dump(), kExpectedOverall);
    // Coverage 2/3 and mastery 1/3 after the first run, then 1 and 2/3.
    using A = AchievementType;
    // In unlock order. The first run's coverage of 2/3 passes 25 and 50, and its mastery of 1/3
    // passes 25. The second run adds coverage 75 and 100, and mastery 50.
    EXPECT_EQ(unlocked(), (std::vector{A::progress25, A::progress50, A::mastery25, A::progress75,
                                       A::progress100, A::mastery50}));
}

TEST_F(QuizStatisticManagerTest, QuestionAnsweredTodayCountsAsDueTodayFromMidnight) {
    auto manager = initialized({makeQuestion(1, 1, 4, {1})});
    // Answered at 9:00 on the 14th with its next training a day later. The question counts as due
    // today from midnight of the 15th and as overdue from midnight of the 16th. The empty runs
    // make the manager recalculate the overall figures at each new clock time.
    manager->processQuizResults(runOf(kStart, {answer(1, true, 3)}));
    EXPECT_EQ(manager->latestOverallStats()->dueTodayCount, 0);

    clock->set(makeLocalDateTime(2025, 3, 15, 0, 0));
    manager->processQuizResults(runOf(kStart, {}));
    EXPECT_EQ(manager->latestOverallStats()->dueTodayCount, 1);
    EXPECT_EQ(manager->latestOverallStats()->overdueCount, 0);

    clock->set(makeLocalDateTime(2025, 3, 16, 0, 0));
    manager->processQuizResults(runOf(kStart, {}));
    EXPECT_EQ(manager->latestOverallStats()->overdueCount, 1);
}

TEST_F(QuizStatisticManagerTest, RunWithoutAnswersStillHasTheAchievementsChecked) {
    // A stored statistic with a CC history and times given as dates alone. The run without answers
    // still checks the achievements, and full coverage with every question correct unlocks eight.
    writeResults("quiz_8_questions.json",
                 R"([{"questionId": 1, "categoryId": 1, "questionAnswerHistory": "CC",)"
                 R"( "questionStatus": "CORRECT", "lastTrained": "2025-03-14",)"
                 R"( "nextTraining": "2025-03-15"}])");
    auto manager = initialized({makeQuestion(1, 1, 4, {1})});

    manager->processQuizResults(runOf(kStart, {}));

    EXPECT_EQ(unlocked().size(), 8u) << "full coverage and every question correct";
}

TEST_F(QuizStatisticManagerTest, UnreadableStatisticsFileIsMovedAsideBeforeFreshOnesAreWritten) {
    writeResults("quiz_8_questions.json", "[{\"questionId\": 1, ");

    auto manager = initialized(threeQuestions());

    // The cut-off file is moved aside under a name stamped with the clock's 09:00 start, and fresh
    // statistics are written in its place.
    const auto aside = folder.path() / "data" / "results" /
                       "quiz_8_questions.json.unreadable-2025-03-14T09-00-00-000";
    ASSERT_TRUE(std::filesystem::exists(aside));
    EXPECT_EQ(folder.read(std::filesystem::relative(aside, folder.path())),
              "[{\"questionId\": 1, ");
    EXPECT_EQ(storedIds(), (std::vector<int>{1, 2, 3}));
}

TEST_F(QuizStatisticManagerTest, ElementThatDoesNotReadKeepsThoseReadBeforeIt) {
    const std::string good = QuestionStatistic{.questionId = 2,
                                               .categoryId = 10,
                                               .questionAnswerHistory = "CC",
                                               .questionStatus = S::CORRECT,
                                               .lastTrained = kStart,
                                               .nextTraining = kStart}
                                 .toJson()
                                 .dump();
    // A statistic written by toJson, followed by an element holding only questionId, which does
    // not read.
    writeResults("quiz_8_questions.json", "[" + good + ", {\"questionId\": 5}]");

    auto manager = initialized(threeQuestions());

    // Question 2, read before the bad element, keeps its first place and its history. Questions 1
    // and 3 are appended as new, and nothing is stored for question 5.
    EXPECT_EQ(storedIds(), (std::vector<int>{2, 1, 3}));
    EXPECT_EQ(manager->statistics().find(2)->questionAnswerHistory, "CC");
}

TEST_F(QuizStatisticManagerTest, FailedSavesOfTheUsersOwnOperationsAreReportedToTheCaller) {
    auto manager = initialized(threeQuestions());
    writeResults("quiz_8_sessions.json",
                 "[" + runOf(kStart, {answer(1, true, 3)}).toJson().dump() + "]");
    const std::string questions = "quiz_8_questions.json";

    // Blocked again before each call, since each block fails a single write.
    blockWritesOf(questions);
    EXPECT_THROW(manager->resetStatistics(), FileError);
    blockWritesOf(questions);
    EXPECT_THROW(manager->markFavorite(2, true), FileError);
    blockWritesOf(questions);
    // Recovery reports its failure by returning false and logging, not by throwing. No achievement
    // is unlocked from the session's answer.
    EXPECT_FALSE(manager->recoverStatisticsFromSessions());
    EXPECT_TRUE(log.contains("Error saving statistics: "));
    EXPECT_TRUE(unlocked().empty());
}

// The user was told that the reset or the mark failed: memory goes back to what the file holds,
// so neither comes true with a later save.
TEST_F(QuizStatisticManagerTest, ResetAndMarkThatCannotBeStoredLeaveMemoryAsTheFileHoldsIt) {
    auto manager = initialized(threeQuestions());
    ASSERT_EQ(manager->processQuizResults(runOf(kStart, {answer(1, true, 3)})).statistics,
              SaveOutcome::stored);
    const StatisticMap stored = manager->statistics();
    const std::string questions = "quiz_8_questions.json";

    blockWritesOf(questions);
    EXPECT_THROW(manager->resetStatistics(), FileError);
    EXPECT_TRUE(manager->statistics() == stored) << "the reset is undone";
    EXPECT_FALSE(manager->hasUnsavedStatistics());
    blockWritesOf(questions);
    EXPECT_THROW(manager->markFavorite(2, true), FileError);
    EXPECT_TRUE(manager->statistics() == stored) << "the mark is undone";
    EXPECT_FALSE(manager->hasUnsavedStatistics());

    ASSERT_EQ(manager->processQuizResults(runOf(kStart, {answer(3, false, 3)})).statistics,
              SaveOutcome::stored);
    const Json file = Json::parse(results(questions));
    // The next successful save writes memory as it stands. Question 1 keeps the C the reset would
    // have cleared, question 2 is not a favourite, and question 3 gets the run's W.
    EXPECT_EQ(file[0].at("questionAnswerHistory"), "C") << "not reset";
    EXPECT_EQ(file[1].at("isFavorite"), false);
    EXPECT_EQ(file[2].at("questionAnswerHistory"), "W");
}

// A change the user asks for, for the table below: true when it was made and saved.
struct UserChange {
    const char* name;
    std::function<bool(QuizStatisticManager&)> make;

    // Lets GoogleTest print a parameter by its name.
    friend void PrintTo(const UserChange& c, std::ostream* out) { *out << c.name; }
};

const UserChange kUserChanges[] = {
    {"Mark", [](QuizStatisticManager& manager) { return manager.markFavorite(2, true); }},
    {"Reset",
     [](QuizStatisticManager& manager) {
         // A failed reset is reported only by an exception, so the lambda returns true once the
         // call returns.
         manager.resetStatistics();
         return true;
     }},
    {"Recovery",
     [](QuizStatisticManager& manager) { return manager.recoverStatisticsFromSessions(); }},
};

// Runs each user change against each kind of failing save: three changes by two failures, six
// cases.
class UserChangeWhoseSaveFails
    : public QuizStatisticManagerTest,
      public ::testing::WithParamInterface<std::tuple<UserChange, testing::SaveFailure>> {};

// However the save fails, memory ends as the files hold it, the caller learns which way it went,
// and a later save writes nothing that the user was told had failed.
TEST_P(UserChangeWhoseSaveFails, LeavesMemoryAsAFreshManagerReadsTheFiles) {
    const auto& [change, failure] = GetParam();
    auto manager = initialized(threeQuestions());
    ASSERT_EQ(manager->processQuizResults(runOf(kStart, {answer(1, true, 3)})).statistics,
              SaveOutcome::stored);
    // A stored answer to 1, a favourite mark on 3 and a session answering 2 wrong as a favourite
    // give each change something to alter.
    ASSERT_TRUE(manager->markFavorite(3, true));
    writeResults("quiz_8_sessions.json",
                 "[" + runOf(kStart, {answer(2, false, 4, true)}).toJson().dump() + "]");
    const StatisticMap before = manager->statistics();

    bool made = false;
    bool notDurable = false;
    {
        const testing::FailingSaves failing(failure);
        try {
            made = change.make(*manager);
        } catch (const NotDurableError&) {
            // A NotDurableError is told apart from other FileErrors. Those are swallowed, and the
            // checks below read the state instead.
            notDurable = true;
        } catch (const FileError&) {
        }
    }

    // With folderNotSynced the change stands in memory, the caller gets NotDurableError and the
    // change waits for the next save. With fileNotReplaced the change is undone and memory equals
    // the snapshot.
    const bool changeStands = failure == testing::SaveFailure::folderNotSynced;
    EXPECT_FALSE(made);
    EXPECT_EQ(notDurable, changeStands) << "the caller tells a change that stands from one undone";
    EXPECT_EQ(manager->statistics() == before, !changeStands);
    EXPECT_EQ(manager->hasUnsavedStatistics(), changeStands) << "written again by the next save";
    // Either way, a fresh manager reading the files sees the same statistics as this one.
    EXPECT_TRUE(initialized(threeQuestions())->statistics() == manager->statistics());

    ASSERT_EQ(manager->processQuizResults(runOf(kStart, {answer(1, false, 3)})).statistics,
              SaveOutcome::stored);
    EXPECT_FALSE(manager->hasUnsavedStatistics());
    EXPECT_TRUE(initialized(threeQuestions())->statistics() == manager->statistics());
}

INSTANTIATE_TEST_SUITE_P(
    ChangesAndFailures, UserChangeWhoseSaveFails,
    ::testing::Combine(::testing::ValuesIn(kUserChanges),
                       ::testing::Values(testing::SaveFailure::fileNotReplaced,
                                         testing::SaveFailure::folderNotSynced)),
    [](const auto& info) {
        // Names each case by its change and failure, e.g. Mark_ followed by the failure's name.
        return std::string(std::get<0>(info.param).name) + "_" +
               testing::nameOf(std::get<1>(info.param));
    });

// A recovery that the user was told had failed leaves no rebuilt statistics behind for the next
// save to write over the favourite marks.
TEST_F(QuizStatisticManagerTest, RecoveryOnAFullDiskKeepsTheMarksThatTheNextSaveWrites) {
    auto manager = initialized(threeQuestions());
    ASSERT_TRUE(manager->markFavorite(1, true));
    writeResults(
        "quiz_8_sessions.json",
        "[" + runOf(kStart, {answer(1, true, 3), answer(3, false, 5)}).toJson().dump() + "]");

    // A successful recovery would replace the marks with those of the sessions, which have none;
    // the blocked write makes it fail instead.
    blockWritesOf("quiz_8_questions.json");
    EXPECT_FALSE(manager->recoverStatisticsFromSessions());
    ASSERT_TRUE(manager->markFavorite(2, true));

    const Json file = Json::parse(results("quiz_8_questions.json"));
    EXPECT_EQ(file[0].at("isFavorite"), true);
    EXPECT_EQ(file[1].at("isFavorite"), true);
    EXPECT_EQ(file[2].at("questionAnswerHistory"), "") << "nothing of the failed recovery";
}

// A change of the questions that is already stored in the quiz's own files: a statistics file
// that cannot be written does not undo it, and the statistics reach the file with the next save.
TEST_F(QuizStatisticManagerTest, SyncWhoseSaveFailsKeepsItsStatisticsForTheNextSave) {
    auto manager = initialized(threeQuestions());
    std::vector<Question> edited = threeQuestions();
    edited.push_back(makeQuestion(4, 20, 6, {2, 2}));

    // Only the statistics file is blocked, so the overall file still receives the recalculated
    // total.
    blockWritesOf("quiz_8_questions.json");
    EXPECT_TRUE(manager->syncQuestions(edited));
    EXPECT_TRUE(manager->hasUnsavedStatistics());
    EXPECT_TRUE(manager->statistics().contains(4));
    EXPECT_EQ(Json::parse(results("quiz_8_quiz.json")).at("totalQuestions"), 4) << "recalculated";

    ASSERT_EQ(manager->processQuizResults(runOf(kStart, {answer(4, true, 3)})).statistics,
              SaveOutcome::stored);
    EXPECT_EQ(storedIds(), (std::vector<int>{1, 2, 3, 4}));
}

// A full disk at the end of a run: the run is stored elsewhere, so its answers wait in memory,
// count at once, and reach the file with the next save that succeeds.
TEST_F(QuizStatisticManagerTest, RunWhoseSaveFailsKeepsItsAnswersForTheNextSave) {
    auto manager = initialized(threeQuestions());
    EXPECT_FALSE(manager->hasUnsavedStatistics());

    blockWritesOf("quiz_8_questions.json");
    // The run reports notStored for its statistics, but its answer stays in memory and counts at
    // once.
    EXPECT_EQ(manager->processQuizResults(runOf(kStart, {answer(1, true, 3)})).statistics,
              SaveOutcome::notStored);

    EXPECT_TRUE(log.contains("Error saving statistics: "));
    EXPECT_TRUE(manager->hasUnsavedStatistics());
    EXPECT_EQ(manager->statistics().find(1)->questionAnswerHistory, "C");
    ASSERT_TRUE(manager->latestOverallStats());
    EXPECT_EQ(manager->latestOverallStats()->newCount, 2) << "recalculated";
    EXPECT_EQ(Json::parse(results("quiz_8_quiz.json")).at("newCount"), 2);
    // Coverage and mastery of 1/3 each pass only the 25 marks.
    EXPECT_EQ(unlocked(), (std::vector<AchievementType>{AchievementType::progress25,
                                                        AchievementType::mastery25}));
    EXPECT_EQ(Json::parse(results("quiz_8_questions.json"))[0].at("questionAnswerHistory"), "")
        << "the file stays as it was";

    EXPECT_EQ(manager->processQuizResults(runOf(kStart, {answer(2, false, 3)})).statistics,
              SaveOutcome::stored);
    // The successful save writes the answers of both runs.
    EXPECT_FALSE(manager->hasUnsavedStatistics());
    const Json stored = Json::parse(results("quiz_8_questions.json"));
    EXPECT_EQ(stored[0].at("questionAnswerHistory"), "C");
    EXPECT_EQ(stored[1].at("questionAnswerHistory"), "W");
}

// The achievements of a run are checked after its statistics are saved, each on its own: one
// that cannot be stored leaves the run applied and the others stored, and the result says what
// is missing.
TEST_F(QuizStatisticManagerTest, RunWhoseAchievementCannotBeStoredIsAppliedAndSaysSo) {
    auto manager = initialized(threeQuestions());

    // Only one write of the achievements file fails, so mastery25, stored after it, lands.
    blockWritesOf("achievements/quiz_8_achievements.json");  // the first, progress25
    AppliedRun applied;
    ASSERT_NO_THROW(applied = manager->processQuizResults(runOf(kStart, {answer(1, true, 3)})));

    EXPECT_EQ(applied.statistics, SaveOutcome::stored);
    EXPECT_EQ(applied.achievements, SaveOutcome::notStored);
    EXPECT_TRUE(log.contains("Could not store the achievements that the run reached"));
    EXPECT_EQ(unlocked(), std::vector{AchievementType::mastery25}) << "tried after progress25";
    EXPECT_EQ(Json::parse(results("quiz_8_questions.json"))[0].at("questionAnswerHistory"), "C");
    EXPECT_EQ(manager->processQuizResults(runOf(kStart, {answer(2, true, 3)})).achievements,
              SaveOutcome::stored);
    // The second run stores progress25 again, together with what its coverage and mastery of 2/3
    // reach, after the mastery25 already on file.
    EXPECT_EQ(unlocked(), (std::vector<AchievementType>{
                              AchievementType::mastery25, AchievementType::progress25,
                              AchievementType::progress50, AchievementType::mastery50}));
}

TEST_F(QuizStatisticManagerTest, WritesThatFailAtTheStartAreLoggedAndTheStatisticsServe) {
    // A full disk: the start may only bring the files in step, so it goes on from memory.
    blockWritesOf("quiz_8_questions.json");
    blockWritesOf("quiz_8_categories.json");
    // With both the statistics and the category writes failing, initialization still ends
    // initialized from memory and logs the failure. The statistics file is never created.
    auto manager = makeManager(threeQuestions());

    manager->initializeStatistics();

    EXPECT_TRUE(manager->isInitialized());
    EXPECT_EQ(manager->statistics().size(), 3u);
    ASSERT_TRUE(manager->latestOverallStats());
    EXPECT_EQ(manager->latestOverallStats()->newCount, 3);
    EXPECT_TRUE(log.contains("Could not store the statistics at the start"));
    EXPECT_FALSE(
        std::filesystem::exists(folder.path() / "data" / "results" / "quiz_8_questions.json"));
}

TEST_F(QuizStatisticManagerTest, WriteOnlyFilesThatCannotBeWrittenAreLoggedAndStopNothing) {
    // Folders where the category and overall files belong: neither can be written.
    for (const char* name : {"quiz_8_categories.json", "quiz_8_quiz.json"}) {
        // A folder standing where each file belongs makes every write of that file fail, not only
        // the next one.
        std::filesystem::create_directories(folder.path() / "data" / "results" / name);
    }
    auto manager = makeManager(threeQuestions());

    ASSERT_NO_THROW(manager->initializeStatistics());
    EXPECT_TRUE(manager->isInitialized());
    EXPECT_EQ(storedIds(), (std::vector<int>{1, 2, 3}));
    ASSERT_TRUE(manager->latestOverallStats());
    EXPECT_EQ(manager->latestOverallStats()->newCount, 3);
    // Runs go on as well, and each failed write is logged with its full path.
    EXPECT_NO_THROW(manager->processQuizResults(runOf(kStart, {answer(1, true, 3)})));
    EXPECT_EQ(manager->statistics().find(1)->questionAnswerHistory, "C");
    EXPECT_TRUE(
        log.contains("Could not write " +
                     (folder.path() / "data" / "results" / "quiz_8_categories.json").string()));
    EXPECT_TRUE(log.contains("Could not write " +
                             (folder.path() / "data" / "results" / "quiz_8_quiz.json").string()));
}

TEST_F(QuizStatisticManagerTest, FolderAtTheStatisticsFileIsLeftAloneAndTheStatisticsServe) {
    const auto place = folder.path() / "data" / "results" / "quiz_8_questions.json";
    // A folder holding a file of its own stands where the statistics file belongs.
    std::filesystem::create_directories(place);
    folder.write(std::filesystem::relative(place / "kept.txt", folder.path()), "mine");
    auto manager = makeManager(threeQuestions());

    ASSERT_NO_THROW(manager->initializeStatistics());

    EXPECT_TRUE(manager->isInitialized());
    EXPECT_EQ(manager->statistics().size(), 3u);
    EXPECT_EQ(folder.read(std::filesystem::relative(place / "kept.txt", folder.path())), "mine");
    // Nothing in the results folder was moved aside as unreadable.
    for (const auto& entry : std::filesystem::directory_iterator(place.parent_path())) {
        EXPECT_EQ(entry.path().filename().string().find(".unreadable"), std::string::npos)
            << entry.path();
    }
    EXPECT_TRUE(log.contains("Left the folder " + place.string() + " alone"));
    EXPECT_EQ(manager->processQuizResults(runOf(kStart, {answer(1, true, 3)})).statistics,
              SaveOutcome::notStored)
        << "a save over the folder says it failed";
}

TEST_F(QuizStatisticManagerTest, FavouritesDeletionAndReset) {
    auto manager = initialized(threeQuestions());
    EXPECT_FALSE(manager->isFavorite(42));
    // An unknown id is not a favourite, and marking it returns false.
    EXPECT_FALSE(manager->markFavorite(42, true));
    ASSERT_TRUE(manager->markFavorite(2, true));
    EXPECT_TRUE(manager->isFavorite(2));
    EXPECT_TRUE(Json::parse(results("quiz_8_questions.json"))[1].at("isFavorite").get<bool>());

    manager->deleteStatsForQuestion(1);
    // The second delete only logs. The overall figures follow the deletion, giving two questions.
    manager->deleteStatsForQuestion(1);
    EXPECT_EQ(storedIds(), (std::vector<int>{2, 3}));
    EXPECT_TRUE(log.contains("No statistics found for question ID: 1 to delete"));
    EXPECT_EQ(manager->latestOverallStats()->totalQuestions, 2);

    // Reset rebuilds a statistic for every question, bringing back the deleted 1 and clearing the
    // favourite. It leaves the manager uninitialized, so the next call logs the warning.
    manager->resetStatistics();
    EXPECT_EQ(storedIds(), (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(manager->isFavorite(2));
    EXPECT_FALSE(manager->isInitialized());
    manager->getNewQuestionCount();
    EXPECT_TRUE(log.contains("Warning: QuizStatisticManager used before initialization."));
}

TEST_F(QuizStatisticManagerTest, RecoveryReplaysSessionsOldestFirstWithTheirFavouriteMarks) {
    auto manager = initialized(threeQuestions());
    manager->markFavorite(3, true);
    // The sessions file lists the later run first, but recovery replays oldest first. Question 1
    // therefore reads right then wrong, CW, which gives FORGOTTEN.
    const QuizResult later =
        runOf(makeLocalDateTime(2025, 3, 10), {answer(1, false, 8), answer(2, true, 6, true)});
    const QuizResult earlier = runOf(makeLocalDateTime(2025, 3, 2), {answer(1, true, 4)});
    writeResults("quiz_8_sessions.json",
                 "[" + later.toJson().dump() + "," + earlier.toJson().dump() + "]");
    clock->set(makeLocalDateTime(2025, 3, 20, 8, 0));

    ASSERT_TRUE(manager->recoverStatisticsFromSessions());

    const QuestionStatistic& first = *manager->statistics().find(1);
    EXPECT_EQ(first.questionAnswerHistory, "CW");
    EXPECT_EQ(first.questionStatus, S::FORGOTTEN);
    // lastTrained is the clock at recovery, not the session's date.
    EXPECT_EQ(first.lastTrained, makeLocalDateTime(2025, 3, 20, 8, 0));
    EXPECT_TRUE(manager->isFavorite(2));
    // Marks come from the sessions: question 2 was marked there, and question 3's earlier mark is
    // gone.
    EXPECT_FALSE(manager->isFavorite(3));
    EXPECT_EQ(Json::parse(results("quiz_8_questions.json"))[0].at("questionAnswerHistory"), "CW");
}

TEST_F(QuizStatisticManagerTest, RecoveryWithoutSessionsChangesNothing) {
    auto manager = initialized(threeQuestions());
    manager->markFavorite(3, true);
    const StatisticMap before = manager->statistics();

    // Each of these returns false and leaves the statistics as they were: no file, an object
    // instead of a list, an empty list, and a list whose element does not read as a session.
    EXPECT_FALSE(manager->recoverStatisticsFromSessions());
    EXPECT_TRUE(log.contains("Session history file not found: "));
    writeResults("quiz_8_sessions.json", "{}");
    EXPECT_FALSE(manager->recoverStatisticsFromSessions());
    writeResults("quiz_8_sessions.json", "[]");
    EXPECT_FALSE(manager->recoverStatisticsFromSessions());
    EXPECT_TRUE(log.contains("contains no sessions. No recovery needed."));
    writeResults("quiz_8_sessions.json", "[{\"id\": 8}]");
    EXPECT_FALSE(manager->recoverStatisticsFromSessions());

    EXPECT_EQ(manager->statistics(), before);
}

TEST_F(QuizStatisticManagerTest, CountsAreKeptUntilTheNextSave) {
    auto manager = initialized(
        {makeQuestion(1, 1, 4, {1}, QuestionDifficulty::HARD), makeQuestion(2, 1, 4, {1})});
    // Question 1, HARD by content, is answered wrong at 9:00, while question 2 stays new.
    manager->processQuizResults(runOf(kStart, {answer(1, false, 3)}));

    const PriorityCounts first = manager->getCountsForAllPriorities();
    EXPECT_EQ(first.at(QuestionPriority::DUE), 0);
    EXPECT_EQ(first.at(QuestionPriority::HARD), 1);
    // A day later the cached counts still show DUE 0, while the single due count, computed anew,
    // is 2.
    clock->set(makeLocalDateTime(2025, 3, 15, 12, 0));
    EXPECT_EQ(manager->getCountsForAllPriorities(), first);
    EXPECT_EQ(manager->getDueQuestionCount(), 2) << "the single counts are never cached";

    manager->markFavorite(2, true);
    // Marking a favourite clears the cache, so the next counts are computed at the new time.
    EXPECT_FALSE(manager->priorityCountCache());
    EXPECT_EQ(manager->getCountsForAllPriorities().at(QuestionPriority::DUE), 2);
    EXPECT_EQ(manager->getCountsForAllPriorities().at(QuestionPriority::FAVORITES), 1);
}

TEST_F(QuizStatisticManagerTest, FilteredQuestionsComeFromTheManagersStatistics) {
    auto manager = initialized(threeQuestions());
    manager->processQuizResults(runOf(kStart, {answer(2, false, 3)}));

    // Categories 10 and 20, one question, WRONG first and an empty content list. Question 2 is the
    // only one answered wrong.
    const std::vector<int> ids = manager->getFilteredQuestions(
        {10, 20}, 1, std::vector{QuestionPriority::WRONG}, ContentList<Question>{});

    EXPECT_EQ(ids, (std::vector<int>{2}));
}

}  // namespace
}  // namespace trainer
