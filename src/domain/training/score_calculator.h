#pragma once

// Turns the answers of a completed run into its score parts and in-session awards. Pure apart
// from the clock that stamps the awards.

#include <vector>

#include "domain/training/question_result.h"
#include "domain/training/quiz_score.h"

namespace trainer {

struct Question;
class WallClock;

// The longest run of consecutive correct results, in the order given.
int longestCorrectStreak(const std::vector<QuestionResult>& results);

class ScoreCalculator {
public:
    explicit ScoreCalculator(const WallClock& clock) : m_clock(clock) {}

    // questions must hold the question of every correct result; throws std::out_of_range when
    // one is missing.
    QuizScore calculateScore(const std::vector<QuestionResult>& results,
                             const std::vector<Question>& questions, bool passed) const;

private:
    const WallClock& m_clock;
};

}  // namespace trainer
