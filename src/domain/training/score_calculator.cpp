/*
 * Adds up a run's score from its results: ten base points per correct answer plus a time bonus and
 * a difficulty bonus for each of them, a streak bonus from the longest correct run, and a
 * completion bonus for every result when the run passed. The awards are then derived from the
 * streak and time bonuses and stamped with the injected clock's time. Each correct result looks up
 * its question by id, so a missing question throws before any award is made.
 */
#include "domain/training/score_calculator.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "domain/content/question.h"
#include "domain/support/clock.h"

namespace trainer {
namespace {

constexpr int kPointsPerCorrectAnswer = 10;
constexpr int kStreakPointsPerAnswer = 2;
constexpr double kFastAnswerSeconds = 5.0;
constexpr double kTimePointsAtZeroSeconds = 3.0;
constexpr int kDifficultyPointsPerStep = 3;
constexpr int kCompletionPointsPerResult = 50;
constexpr int kStreakAwardBonus = 10;  // five correct answers in a row
constexpr int kSpeedAwardBonus = 100;

int timePoints(const QuestionResult& result) {
    if (!result.answeredCorrectly || result.timeForResponse >= kFastAnswerSeconds) {
        return 0;
    }
    // std::round rounds halves away from zero.
    return static_cast<int>(std::round((kFastAnswerSeconds - result.timeForResponse) *
                                       kTimePointsAtZeroSeconds / kFastAnswerSeconds));
}

const Question& questionOf(const QuestionResult& result, const std::vector<Question>& questions) {
    const auto found = std::ranges::find(questions, result.questionId, &Question::id);
    if (found == questions.end()) {
        throw std::out_of_range("No question with id " + std::to_string(result.questionId) +
                                " among the run's questions");
    }
    return *found;
}

// From VERY_HARD (0 points) to VERY_EASY (12 points).
int difficultyPoints(const Question& question) {
    return kDifficultyPointsPerStep * static_cast<int>(enumIndex(question.difficulty));
}

std::vector<Achievement> awards(int streakBonus, int timeBonus, LocalDateTime now) {
    std::vector<Achievement> earned;
    // The streak bonus is twice the streak, so this holds from a streak of five on: 5 correct in a
    // row give exactly 10.
    if (streakBonus >= kStreakAwardBonus) {
        earned.push_back({"streak_5", "5x Streak!", "Got 5 correct answers in a row",
                          AchievementKind::STREAK, true, now});
    }
    // Strictly more than 100 time points are needed, and one answer gives at most 3, so at least
    // 34 correct answers are required (33 give at most 99).
    if (timeBonus > kSpeedAwardBonus) {
        earned.push_back({"speed_demon", "Speed Demon", "Answered correctly with lightning speed",
                          AchievementKind::SPEED, true, now});
    }
    return earned;
}

}  // namespace

// A wrong result resets the count to zero; an empty list gives 0.
int longestCorrectStreak(const std::vector<QuestionResult>& results) {
    int longest = 0;
    int current = 0;
    for (const QuestionResult& result : results) {
        current = result.answeredCorrectly ? current + 1 : 0;
        longest = std::max(longest, current);
    }
    return longest;
}

QuizScore ScoreCalculator::calculateScore(const std::vector<QuestionResult>& results,
                                          const std::vector<Question>& questions,
                                          bool passed) const {
    QuizScore score;
    for (const QuestionResult& result : results) {
        if (result.answeredCorrectly) {
            score.baseScore += kPointsPerCorrectAnswer;
            score.timeBonus += timePoints(result);
            score.difficultyBonus += difficultyPoints(questionOf(result, questions));
        }
    }
    const int streak = longestCorrectStreak(results);
    // A single correct answer earns no streak points; a longest streak of 4 gives 8.
    score.streakBonus = streak >= 2 ? kStreakPointsPerAnswer * streak : 0;
    // Every result counts here, right or wrong: 8 results in a passed run give 400.
    score.completionBonus =
        passed ? kCompletionPointsPerResult * static_cast<int>(results.size()) : 0;
    score.achievements = awards(score.streakBonus, score.timeBonus, m_clock.now());
    return score;
}

}  // namespace trainer
