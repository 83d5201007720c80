#pragma once

// Runs recorded through the engine as the quiz screen records them, so the pages that show the
// history, the statistics and the leaderboards read real files.

#include <vector>

#include "domain/content/quiz.h"
#include "domain/support/clock.h"
#include "domain/training/quiz_result.h"

namespace trainer {
class QuizStatisticManager;
}

namespace trainer::testing {

// Answers the quiz's first questions in order, one per entry of `correct` (the correct answers,
// or a wrong one), each taking `secondsEach`; completes the run (sessions file and leaderboards)
// and applies it to the statistics. Returns the stored session.
QuizResult recordRun(const Quiz& quiz, const std::vector<bool>& correct,
                     QuizStatisticManager& statistics, const WallClock& clock,
                     QuizMode mode = QuizMode::TRAINING, int secondsEach = 10);

}  // namespace trainer::testing
