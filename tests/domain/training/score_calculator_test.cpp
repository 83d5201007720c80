/*
 * Tests ScoreCalculator, which turns a run's per-question results and its questions into a
 * QuizScore with base, streak, time, difficulty and completion parts plus unlocked awards. It also
 * tests the free longestCorrectStreak helper. Results are matched to questions by id, and the
 * helpers build questions 1 .. count with results for the same ids. The calculator is given a
 * settable wall clock pinned at kNow, so each award's unlock time can be compared exactly.
 */
#include "domain/training/score_calculator.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "domain/content/question.h"
#include "domain/support/clock.h"

namespace trainer {
namespace {

// Fixed instant the fixture clock reports; every award unlocked in these tests must carry it.
const LocalDateTime kNow = makeLocalDateTime(2025, 3, 14, 9, 5, 7, 250);

QuestionResult result(int questionId, bool correct, double seconds) {
    return {.questionId = questionId, .timeForResponse = seconds, .answeredCorrectly = correct};
}

// Questions 1 .. count, all of one difficulty.
std::vector<Question> questions(int count,
                                QuestionDifficulty difficulty = QuestionDifficulty::MODERATE) {
    std::vector<Question> all;
    for (int id = 1; id <= count; ++id) {
        all.push_back({.id = id, .difficulty = difficulty});
    }
    return all;
}

// `count` results for questions 1 .. count, all correct or all wrong, at the same speed.
std::vector<QuestionResult> sameResults(int count, bool correct, double seconds) {
    std::vector<QuestionResult> results;
    for (int id = 1; id <= count; ++id) {
        results.push_back(result(id, correct, seconds));
    }
    return results;
}

// The calculator takes the clock at construction, so clock is declared first and is built before
// calculator.
class ScoreCalculatorTest : public ::testing::Test {
protected:
    SettableWallClock clock{kNow};
    ScoreCalculator calculator{clock};
};

// Traced: four correct answers give 4 × 10 base. The longest streak is two (questions 1–2 or 4–5),
// doubled to 4. Time points are 2 + 3 + 1 + 0 for 2, 0, 4 and 7 seconds. Moderate difficulty gives
// 4 × 6. Completion gives 5 × 50, because the last argument is true.
TEST_F(ScoreCalculatorTest, WorkedExampleWithAStreakAndFastAnswers) {
    const std::vector<QuestionResult> results{result(1, true, 2), result(2, true, 0),
                                              result(3, false, 1), result(4, true, 4),
                                              result(5, true, 7)};
    const QuizScore score = calculator.calculateScore(results, questions(5), true);
    EXPECT_EQ(score, (QuizScore{.baseScore = 40,
                                .streakBonus = 4,
                                .timeBonus = 6,
                                .difficultyBonus = 24,
                                .completionBonus = 250,
                                .achievements = {}}));
    // 40 + 4 + 6 + 24 = 74, so total() leaves the completion bonus out.
    EXPECT_EQ(score.total(), 74);
}

TEST_F(ScoreCalculatorTest, FastAnswersEarnTimePointsRoundedHalfAwayFromZero) {
    const std::vector<std::pair<double, int>> cases{{0, 3}, {1, 2}, {2, 2}, {2.5, 2},
                                                    {3, 1}, {4, 1}, {5, 0}, {9, 0}};
    for (const auto& [seconds, points] : cases) {
        EXPECT_EQ(
            calculator.calculateScore({result(1, true, seconds)}, questions(1), false).timeBonus,
            points)
            << seconds << " s";
    }
    // A wrong answer earns no time points, however fast.
    EXPECT_EQ(calculator.calculateScore({result(1, false, 0)}, questions(1), false).timeBonus, 0);
}

// Each step toward easier adds 3 points per correct answer; the 9-second answer keeps the time
// bonus at zero so only difficulty shows.
TEST_F(ScoreCalculatorTest, DifficultyPointsGrowFromVeryHardToVeryEasy) {
    const std::vector<std::pair<QuestionDifficulty, int>> cases{
        {QuestionDifficulty::VERY_HARD, 0},
        {QuestionDifficulty::HARD, 3},
        {QuestionDifficulty::MODERATE, 6},
        {QuestionDifficulty::EASY, 9},
        {QuestionDifficulty::VERY_EASY, 12}};
    for (const auto& [difficulty, points] : cases) {
        EXPECT_EQ(calculator.calculateScore({result(1, true, 9)}, questions(1, difficulty), false)
                      .difficultyBonus,
                  points)
            << toString(difficulty);
    }
}

// The completion bonus is 50 per result and only when the last argument is true. An empty run
// therefore gets nothing even when completed, and three wrong answers get 150 and nothing else.
TEST_F(ScoreCalculatorTest, EmptyOrAllWrongRunsEarnOnlyTheCompletionBonus) {
    EXPECT_EQ(calculator.calculateScore({}, questions(3), true), QuizScore{});
    EXPECT_EQ(calculator.calculateScore(sameResults(3, false, 0), questions(3), true),
              QuizScore{.completionBonus = 150});
    EXPECT_EQ(calculator.calculateScore(sameResults(3, false, 0), questions(3), false),
              QuizScore{});
}

TEST_F(ScoreCalculatorTest, AwardsAStreakOfFiveAndMoreThanHundredTimePoints) {
    struct Case {
        int correctInARow;
        double seconds;
        int streakBonus;
        int timeBonus;
        std::vector<std::string> awardIds;
    };
    // The streak bonus is twice the longest streak, and streak_5 starts at five. speed_demon needs
    // more than 100 time points, which 33 instant answers (99) miss and 34 (102) reach.
    const std::vector<Case> cases{
        {4, 9, 8, 0, {}},
        {5, 9, 10, 0, {"streak_5"}},
        {33, 0, 66, 99, {"streak_5"}},
        {34, 0, 68, 102, {"streak_5", "speed_demon"}},
    };
    for (const Case& c : cases) {
        const QuizScore score = calculator.calculateScore(
            sameResults(c.correctInARow, true, c.seconds), questions(c.correctInARow), false);
        EXPECT_EQ(score.streakBonus, c.streakBonus) << c.correctInARow;
        EXPECT_EQ(score.timeBonus, c.timeBonus) << c.correctInARow;
        // Ids are collected in award order, so the expectation also fixes streak before speed.
        std::vector<std::string> ids;
        for (const Achievement& award : score.achievements) {
            ids.push_back(award.id);
            EXPECT_TRUE(award.isUnlocked);
            EXPECT_EQ(award.unlockedAt, kNow);
        }
        EXPECT_EQ(ids, c.awardIds) << c.correctInARow;
    }
}

TEST_F(ScoreCalculatorTest, AwardsCarryTheirFixedTexts) {
    const auto awards =
        calculator.calculateScore(sameResults(34, true, 0), questions(34), false).achievements;
    // Exactly two awards come back, streak first, each with fixed id, title, text and kind.
    ASSERT_EQ(awards.size(), 2u);
    EXPECT_EQ(awards[0], (Achievement{"streak_5", "5x Streak!", "Got 5 correct answers in a row",
                                      AchievementKind::STREAK, true, kNow}));
    EXPECT_EQ(awards[1],
              (Achievement{"speed_demon", "Speed Demon", "Answered correctly with lightning speed",
                           AchievementKind::SPEED, true, kNow}));
}

// Only correct results are looked up among the questions: an unknown id throws out_of_range for a
// correct result but is passed over for a wrong one.
TEST_F(ScoreCalculatorTest, CorrectResultWithoutItsQuestionFails) {
    EXPECT_THROW(calculator.calculateScore({result(7, true, 1)}, questions(3), false),
                 std::out_of_range);
    EXPECT_NO_THROW(calculator.calculateScore({result(7, false, 1)}, questions(3), false));
}

// Only runs of consecutive correct results in list order count; the last case has runs of 1, 2 and
// 1, so the answer is 2.
TEST(LongestCorrectStreak, CountsConsecutiveCorrectResultsInOrder) {
    EXPECT_EQ(longestCorrectStreak({}), 0);
    EXPECT_EQ(longestCorrectStreak({result(1, false, 0)}), 0);
    EXPECT_EQ(longestCorrectStreak({result(1, true, 0), result(2, false, 0), result(3, true, 0),
                                    result(4, true, 0), result(5, false, 0), result(6, true, 0)}),
              2);
}

}  // namespace
}  // namespace trainer
