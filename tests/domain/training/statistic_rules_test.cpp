/*
 * Checks the rules that build and update a question's learning statistic: counting words, deriving
 * the initial statistic from a question's content compared with its whole quiz, weighing the
 * answer history into a difficulty, and applying one answer. makeQuestion takes an id, a category,
 * the question's word count and one word count per answer, with optional difficulty and type.
 * QuizTextFigures is built from the whole quiz before createInitialStatistic or rebuildContentPart
 * is called for one of its questions, because both take it as input. The expected values for
 * history and timing are traced through repeated applyAnswer calls.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "domain/training/answer_update.h"
#include "domain/training/initial_statistic.h"
#include "domain/training/learned_difficulty.h"
#include "domain/training/word_count.h"
#include "tests/support/training_builders.h"

namespace trainer {
namespace {

using testing::answer;
using testing::makeQuestion;

// Answer time shared by most tests. The initial nextTraining lands one calendar day after it.
const LocalDateTime kNow = makeLocalDateTime(2025, 3, 14, 9, 0);

// A word is a run of ASCII letters, digits or underscores, and the count is never below 1.
TEST(WordCount, CountsRunsOfAsciiWordCharacters) {
    struct Case {
        std::string text;
        int expected;
    };
    const std::vector<Case> cases = {
        {"What is 2+2?", 4},
        {"Prüfung", 2},
        {"", 1},
        {"?!  ...", 1},
        {"  snake_case\tand\nmore  ", 3},
        {"one-two three", 3},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(wordCount(c.text), c.expected) << c.text;
    }
}

TEST(InitialStatistic, EasySingleChoiceQuestionOfTheWorkedExample) {
    // Every question has 12 words and answers of 3 words: both means match the example.
    const std::vector<Question> quiz = {makeQuestion(1, 10, 12, {3, 3, 3, 3}),
                                        makeQuestion(2, 10, 12, {3, 3})};
    const QuizTextFigures figures(quiz);

    // Both means of the quiz match this question, so both length factors come out as 1.0.
    const QuestionStatistic s = createInitialStatistic(quiz[0], figures, kNow);

    EXPECT_EQ(s.questionId, 1);
    EXPECT_EQ(s.categoryId, 10);
    EXPECT_EQ(s.numberOfAnswers, 4);
    EXPECT_DOUBLE_EQ(s.questionLengthFactor, 1.0);
    EXPECT_DOUBLE_EQ(s.answerLengthFactor, 1.0);
    EXPECT_NEAR(s.userDifficulty, 3.71508, 1e-5);
    EXPECT_NEAR(s.avgResponseTime, 12.6072, 1e-4);
    EXPECT_EQ(s.questionAnswerHistory, "");
    EXPECT_FALSE(s.isFavorite);
    EXPECT_EQ(s.questionStatus, QuestionAnswerStatus::NEW);
    EXPECT_EQ(s.lastTrained, kNow);
    EXPECT_EQ(s.nextTraining, makeLocalDateTime(2025, 3, 15, 9, 0));
}

// Same text and type for both questions, so only the stated difficulty changes the ratio of 5.
TEST(InitialStatistic, VeryEasyStartsFiveTimesAsDifficultAsVeryHard) {
    const std::vector<Question> quiz = {
        makeQuestion(1, 1, 8, {2, 4}, QuestionDifficulty::VERY_EASY, QuestionType::MATCHING),
        makeQuestion(2, 1, 8, {2, 4}, QuestionDifficulty::VERY_HARD, QuestionType::MATCHING)};
    const QuizTextFigures figures(quiz);

    const double veryEasy = createInitialStatistic(quiz[0], figures, kNow).userDifficulty;
    const double veryHard = createInitialStatistic(quiz[1], figures, kNow).userDifficulty;

    EXPECT_GT(veryHard, 0.0);
    EXPECT_DOUBLE_EQ(veryEasy, 5 * veryHard);
}

// Without answers the answer factor and the difficulty are 0, and the response time depends only
// on the ten question words.
TEST(InitialStatistic, QuestionWithoutAnswersReadsOnlyItsOwnWords) {
    const std::vector<Question> quiz = {makeQuestion(1, 1, 10, {}), makeQuestion(2, 1, 10, {5})};
    const QuestionStatistic s = createInitialStatistic(quiz[0], QuizTextFigures(quiz), kNow);

    EXPECT_EQ(s.numberOfAnswers, 0);
    EXPECT_DOUBLE_EQ(s.answerLengthFactor, 0.0);
    EXPECT_DOUBLE_EQ(s.userDifficulty, 0.0);
    EXPECT_DOUBLE_EQ(s.avgResponseTime, 10 / 3.33 + 1.0 + 3.0);
}

// Each type multiplies the same base of 3 by its own factor.
TEST(InitialStatistic, TypeFactorsScaleTheDifficulty) {
    const std::vector<std::pair<QuestionType, double>> factors = {
        {QuestionType::SINGLE_CHOICE, 0.8}, {QuestionType::MULTIPLE_CHOICE, 1.0},
        {QuestionType::TRUE_FALSE, 0.8},    {QuestionType::FILL_IN_THE_BLANKS, 1.2},
        {QuestionType::MATCHING, 1.1},      {QuestionType::ORDERING, 1.1},
        {QuestionType::TEXT_INPUT, 0.9}};
    for (const auto& [type, factor] : factors) {
        // MODERATE is position 2; three answers give log2(4) / 2 = 1.
        EXPECT_NEAR(calculateInitialDifficulty(QuestionDifficulty::MODERATE, type, 3, 1.0, 1.0),
                    3 * factor, 1e-12)
            << storedName(type);
    }
}

// Only the newest five letters count: the last case ends in CCCCC and scores the same as a single
// C.
TEST(LearnedDifficulty, WeighsTheNewestFiveAnswers) {
    struct Case {
        std::string history;
        double expected;
    };
    const std::vector<Case> cases = {{"", 1.0},           {"C", 1.0},          {"W", 2.0},
                                     {"CW", 1.535714},    {"WC", 1.464286},    {"WWWCC", 1.490909},
                                     {"CCWWW", 1.709091}, {"WWWWWWCCCCC", 1.0}};
    for (const Case& c : cases) {
        EXPECT_NEAR(calculatePerformanceDifficulty(c.history), c.expected, 1e-6) << c.history;
    }
}

// Starting at NEW with an empty history, the six answers W, C, W, W, C, W give the listed status
// after each one.
TEST(AnswerUpdate, StatusFollowsTheTableAndForgottenStaysForgottenWhenWrong) {
    QuestionStatistic s = testing::statistic(1, 1, QuestionAnswerStatus::NEW, "", kNow);
    std::vector<QuestionAnswerStatus> statuses;
    for (const bool correct : {false, true, false, false, true, false}) {
        s = applyAnswer(s, answer(1, correct, 5), kNow);
        statuses.push_back(s.questionStatus);
    }
    EXPECT_EQ(s.questionAnswerHistory, "WCWWCW");
    EXPECT_EQ(statuses, (std::vector<QuestionAnswerStatus>{
                            QuestionAnswerStatus::WRONG, QuestionAnswerStatus::CORRECT,
                            QuestionAnswerStatus::FORGOTTEN, QuestionAnswerStatus::FORGOTTEN,
                            QuestionAnswerStatus::CORRECT, QuestionAnswerStatus::FORGOTTEN}));
}

// With an empty history, a wrong answer gives WRONG even if the stored status is CORRECT. After
// "C" it gives FORGOTTEN, but after "CW" with WRONG stored it stays WRONG.
TEST(AnswerUpdate, WrongFirstAnswerIsWrongWhateverTheStoredStatus) {
    EXPECT_EQ(nextStatus(QuestionAnswerStatus::CORRECT, "", false), QuestionAnswerStatus::WRONG);
    EXPECT_EQ(nextStatus(QuestionAnswerStatus::WRONG, "CW", false), QuestionAnswerStatus::WRONG);
    EXPECT_EQ(nextStatus(QuestionAnswerStatus::NEW, "C", false), QuestionAnswerStatus::FORGOTTEN);
}

// The first answer replaces the estimate 42 with 7, and the second averages the two answers: (7 +
// 11) / 2 = 9.
TEST(AnswerUpdate, ResponseTimeAveragesOverTheHistory) {
    QuestionStatistic s = testing::statistic(1, 1, QuestionAnswerStatus::NEW, "", kNow);
    s.avgResponseTime = 42.0;  // the content estimate

    s = applyAnswer(s, answer(1, true, 7), kNow);
    EXPECT_DOUBLE_EQ(s.avgResponseTime, 7.0);
    s = applyAnswer(s, answer(1, true, 11), kNow);
    EXPECT_DOUBLE_EQ(s.avgResponseTime, 9.0);
}

// With the history already at twenty letters, the oldest W is dropped. The average then moves one
// twentieth toward 30: (19 × 10 + 30) / 20 = 11.
TEST(AnswerUpdate, KeepsTheNewestTwentyLettersAndWeighsEachLaterAnswerOneTwentieth) {
    QuestionStatistic s =
        testing::statistic(1, 1, QuestionAnswerStatus::WRONG, "WWWWWWWWWWWWWWWWWWWW", kNow);
    s.avgResponseTime = 10.0;
    const LocalDateTime later = makeLocalDateTime(2025, 3, 20, 23, 30);

    s = applyAnswer(s, answer(1, true, 30, true), later);

    EXPECT_EQ(s.questionAnswerHistory, std::string(19, 'W') + "C");
    EXPECT_DOUBLE_EQ(s.avgResponseTime, (19 * 10.0 + 30) / 20);
    // The newest five letters are now WWWWC.
    EXPECT_NEAR(s.userDifficulty, 2 - 1.5 / 5.5, 1e-12);
    EXPECT_TRUE(s.isFavorite);
    EXPECT_EQ(s.lastTrained, later);
    // nextTraining is one calendar day after the answer time, even late in the evening.
    EXPECT_EQ(s.nextTraining, makeLocalDateTime(2025, 3, 21, 23, 30));
}

// Content fields are rebuilt from the changed question, while history, favorite flag, status and
// both times are kept.
TEST(InitialStatistic, RebuildKeepsTheLearnersPartAndResetsTheResponseTime) {
    const std::vector<Question> quiz = {makeQuestion(1, 1, 12, {3, 3, 3, 3})};
    const QuizTextFigures figures(quiz);
    QuestionStatistic learned = testing::statistic(1, 1, QuestionAnswerStatus::FORGOTTEN, "CW",
                                                   makeLocalDateTime(2025, 1, 2, 8, 0));
    learned.isFavorite = true;
    learned.avgResponseTime = 99.0;
    Question changed = quiz[0];
    changed.difficulty = QuestionDifficulty::VERY_HARD;
    changed.questionCategoryId = 4;

    const QuestionStatistic rebuilt = rebuildContentPart(learned, changed, figures);

    EXPECT_EQ(rebuilt.categoryId, 4);
    EXPECT_EQ(rebuilt.difficulty, QuestionDifficulty::VERY_HARD);
    EXPECT_EQ(rebuilt.questionAnswerHistory, "CW");
    EXPECT_TRUE(rebuilt.isFavorite);
    EXPECT_EQ(rebuilt.questionStatus, QuestionAnswerStatus::FORGOTTEN);
    EXPECT_EQ(rebuilt.lastTrained, learned.lastTrained);
    EXPECT_EQ(rebuilt.nextTraining, learned.nextTraining);
    // Matches the learned difficulty of "CW" in the table above, not a value taken from the
    // content.
    EXPECT_NEAR(rebuilt.userDifficulty, 1.535714, 1e-6);
    // Same as the worked example, because the content is the same: a question of 12 words with
    // answers of 3 words.
    EXPECT_NEAR(rebuilt.avgResponseTime, 12.6072, 1e-4);
}

}  // namespace
}  // namespace trainer
