#pragma once

// The difficulty a learner's answers show: the newest five answers, weighted towards the newest.

#include <string_view>

namespace trainer {

// 2 - (weights of the correct answers / all weights taken) over the last five letters of the
// history, newest first weighing 1.5, 1.3, 1.1, 0.9, 0.7: from 1.0 (all correct) to 2.0 (all
// wrong); 1.0 for an empty history.
double calculatePerformanceDifficulty(std::string_view history);

}  // namespace trainer
