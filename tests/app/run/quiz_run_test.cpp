// The run's moves without the screen: reopening wrong answers under ALL_CORRECT, review marks, a
// question without answers, the drawer's jump, ids the quiz lacks, and the freeze at the end.

#include "app/run/quiz_run.h"

#include <gtest/gtest.h>

#include "domain/training/quiz_statistic_manager.h"
#include "tests/app/run/run_fixture.h"
#include "tests/support/temporary_documents.h"
#include "tests/support/training_builders.h"

namespace trainer {
namespace {

using namespace std::chrono_literals;

// Tests drive a QuizRun directly, with no screen, through a fixture that gives each run its own
// statistics manager, the temporary results folder and settable wall and monotonic clocks. A test
// builds a run from question ids and parameters, then calls its moves one by one. The answer
// helper selects one answer and submits it. Each move that can end the run returns an optional
// StopCondition: it stays empty while the run goes on and holds the condition that ended it. The
// tests then check what the run reports back: the current question, selections, results, tally and
// session.
class QuizRunTest : public ::testing::Test {
protected:
    // Each call makes a fresh statistics manager over the fixture's quiz, with a random source on
    // a fixed seed, and initializes it before the run takes it. Runs built in the same test
    // therefore share the clocks and results path but not their statistics object.
    QuizRun run(const std::vector<int>& ids, QuizParameters parameters,
                QuizMode mode = QuizMode::TRAINING) {
        auto statistics = std::make_shared<QuizStatisticManager>(
            quiz.questions, quiz.id,
            testing::testEnvironment(documents.folder().path(), testing::installedAssets(), clock,
                                     std::make_shared<SeededRandomSource>(3)));
        statistics->initializeStatistics();
        return QuizRun({quiz, ids, std::move(parameters), mode, statistics},
                       {documents.resultsPath(), clock, monotonic});
    }
    // Selects the right answer or a wrong one of the shown question and submits it.
    static RunStep answer(QuizRun& run, bool correct) {
        // The tests take answer 1 as the right answer and answer 2 as a wrong one. The screen test
        // shows the same thing: after the reveal, card 1 is marked correct and card 2 wrong.
        run.selectAnswer(correct ? 1 : 2);
        return run.submit();
    }

    testing::TemporaryDocuments documents;
    std::shared_ptr<SettableWallClock> clock =
        std::make_shared<SettableWallClock>(makeLocalDateTime(2026, 3, 10, 9, 30));
    std::shared_ptr<SettableMonotonicClock> monotonic = std::make_shared<SettableMonotonicClock>();
    Quiz quiz = testing::codeQuiz({6});
};

// Reveal is off, so each submit moves straight on. The answers are 101 wrong, 102 right, 103
// wrong. After the last question, ALL_CORRECT goes back to 101 with its selection emptied, while
// 103 still holds {2}. At that point the session holds a single question result.
TEST_F(QuizRunTest, AllCorrectReopensTheFirstWrongClearedAndKeepsTheOthersSelection) {
    QuizRun quizRun =
        run({101, 102, 103}, testing::trainingParameters(StopCondition::ALL_CORRECT, false));
    EXPECT_EQ(answer(quizRun, false), std::nullopt);
    EXPECT_EQ(answer(quizRun, true), std::nullopt);
    EXPECT_EQ(answer(quizRun, false), std::nullopt);

    EXPECT_EQ(quizRun.currentQuestion().id, 101);
    EXPECT_FALSE(quizRun.isSubmitted());
    EXPECT_TRUE(quizRun.selection(101).empty());
    EXPECT_EQ(quizRun.selection(103), std::vector<int>{2});
    EXPECT_EQ(quizRun.session().currentSession().questionsInSession.size(), 1u);

    // Answering 101 right leads on to 103, which can be submitted at once from its kept selection.
    // The run ends with ALL_CORRECT only once 103's final submission counts as correct.
    EXPECT_EQ(answer(quizRun, true), std::nullopt);
    EXPECT_EQ(quizRun.currentQuestion().id, 103);
    EXPECT_TRUE(quizRun.canSubmit()) << "the old selection can be submitted at once";
    quizRun.selectAnswer(2);
    EXPECT_EQ(answer(quizRun, true), StopCondition::ALL_CORRECT);
}

// With reveal on, a submit stays on the question and only goToNextQuestion moves on. After the
// last question, goToNextQuestion is what reports ALL_ANSWERED. FIRST_WRONG still ends at the
// wrong submit itself, even with reveal on.
TEST_F(QuizRunTest, OtherStopConditionsEndWithAllAnsweredAndFirstWrongAtTheWrongAnswer) {
    QuizRun plain = run({101, 102}, testing::trainingParameters(StopCondition::ALL_ANSWERED, true));
    EXPECT_EQ(answer(plain, false), std::nullopt);
    EXPECT_TRUE(plain.reveals());
    EXPECT_EQ(plain.goToNextQuestion(), std::nullopt);
    EXPECT_EQ(answer(plain, true), std::nullopt);
    EXPECT_EQ(plain.goToNextQuestion(), StopCondition::ALL_ANSWERED);

    QuizRun firstWrong =
        run({101, 102, 103}, testing::trainingParameters(StopCondition::FIRST_WRONG, true));
    EXPECT_EQ(answer(firstWrong, true), std::nullopt);
    EXPECT_EQ(firstWrong.goToNextQuestion(), std::nullopt);
    EXPECT_EQ(answer(firstWrong, false), StopCondition::FIRST_WRONG);
}

// In an exam, markForReview moves on and leaves 101 unanswered. The search for an open question
// returns to it after 102 and 103. Marking it again ends the run, and the tally then counts all
// three as answered. That gives 1 correct of 3, shown as 33 percent.
TEST_F(QuizRunTest, ReviewMarksStayOpenAndMarkingTheLastOpenQuestionEndsTheExam) {
    QuizParameters exam = testing::trainingParameters(StopCondition::ALL_ANSWERED, false);
    QuizRun quizRun = run({101, 102, 103}, exam, QuizMode::EXAM);
    EXPECT_EQ(quizRun.markForReview(), std::nullopt);
    EXPECT_TRUE(quizRun.isMarkedForReview(101));
    EXPECT_FALSE(quizRun.isAnswered(101));
    EXPECT_EQ(answer(quizRun, true), std::nullopt);
    EXPECT_EQ(answer(quizRun, false), std::nullopt);
    EXPECT_EQ(quizRun.currentQuestion().id, 101) << "the search comes back to the marked one";
    EXPECT_EQ(quizRun.markForReview(), StopCondition::ALL_ANSWERED);
    const RunTally tally = quizRun.tally();
    EXPECT_EQ(tally.correct, 1);
    EXPECT_EQ(tally.answered, 3);
    EXPECT_EQ(tally.total, 3);
    EXPECT_EQ(tally.percentage, 33);

    // The same parameters without EXAM give a training run, where markForReview returns nothing
    // and sets no mark.
    QuizRun training = run({101, 102}, exam);
    EXPECT_EQ(training.markForReview(), std::nullopt);
    EXPECT_FALSE(training.isMarkedForReview(101)) << "training has no review marks";
}

// Clearing the answers of the first question, 101, lets it be submitted with an empty selection.
// It is recorded as wrong and, under ALL_ANSWERED, is not asked again, so answering 102 ends the
// run.
TEST_F(QuizRunTest, AQuestionWithoutAnswersIsSubmittedEmptyAsWrongAndNeverComesBack) {
    quiz.questions.edit(0).answers.clear();
    QuizRun quizRun =
        run({101, 102}, testing::trainingParameters(StopCondition::ALL_ANSWERED, false));
    EXPECT_TRUE(quizRun.canSubmit());
    EXPECT_EQ(quizRun.submit(), std::nullopt);
    EXPECT_FALSE(quizRun.resultOf(101)->answeredCorrectly);
    EXPECT_EQ(quizRun.currentQuestion().id, 102);
    EXPECT_EQ(answer(quizRun, true), StopCondition::ALL_ANSWERED);
}

// After the jump back to 101 it shows as already submitted, and a second submit changes nothing.
// The jump to 103 restarts its response timer, so the 4 seconds advanced afterwards are exactly
// its recorded time.
TEST_F(QuizRunTest, DrawerJumpRestoresTheQuestionsStateAndRestartsTheTimerOfAnOpenOne) {
    QuizRun quizRun =
        run({101, 102, 103}, testing::trainingParameters(StopCondition::ALL_ANSWERED, false));
    answer(quizRun, true);
    quizRun.jumpTo(0);
    EXPECT_EQ(quizRun.currentIndex(), 0u);
    EXPECT_TRUE(quizRun.isSubmitted());
    EXPECT_EQ(quizRun.submit(), std::nullopt);
    quizRun.jumpTo(2);
    monotonic->advance(4s);
    EXPECT_EQ(answer(quizRun, true), std::nullopt);
    EXPECT_EQ(quizRun.resultOf(103)->timeForResponse, 4.0);
    // questionShows counts how often a question was put on show. Jumping to the index already
    // shown, or to index 7 in a run of three, must leave it unchanged.
    const std::size_t shows = quizRun.questionShows();
    quizRun.jumpTo(quizRun.currentIndex());
    quizRun.jumpTo(7);
    EXPECT_EQ(quizRun.questionShows(), shows) << "the same index and one past the end do nothing";
}

// Id 999 is not in the quiz and is dropped. A run whose ids are all missing throws, even with
// default parameters.
TEST_F(QuizRunTest, IdsTheQuizLacksAreLeftOutAndARunNeedsOneItHas) {
    QuizRun quizRun =
        run({999, 102}, testing::trainingParameters(StopCondition::ALL_ANSWERED, false));
    EXPECT_EQ(quizRun.questionIds(), std::vector<int>{102});
    EXPECT_THROW(run({999}, {}), std::invalid_argument);
}

// beginEnd succeeds only once. After it, every move below leaves the index, the favourite flag and
// the session snapshot exactly as they were.
TEST_F(QuizRunTest, OnceTheEndBeganNothingChangesTheRun) {
    QuizRun quizRun =
        run({101, 102}, testing::trainingParameters(StopCondition::ALL_ANSWERED, true));
    answer(quizRun, true);
    ASSERT_TRUE(quizRun.beginEnd());
    EXPECT_FALSE(quizRun.beginEnd());
    const QuizResult frozen = quizRun.session().currentSession();
    EXPECT_EQ(quizRun.goToNextQuestion(), std::nullopt);
    quizRun.selectAnswer(3);
    EXPECT_FALSE(quizRun.canSubmit());
    EXPECT_EQ(quizRun.submit(), std::nullopt);
    quizRun.toggleFavorite();
    quizRun.jumpTo(1);
    EXPECT_EQ(quizRun.currentIndex(), 0u);
    EXPECT_FALSE(quizRun.isCurrentFavorite());
    EXPECT_EQ(quizRun.session().currentSession(), frozen);
}

}  // namespace
}  // namespace trainer
