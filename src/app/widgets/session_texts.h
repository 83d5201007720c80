#pragma once

// The texts of a finished session that the dashboard and the training history both show.

#include "app/shell/localisation.h"
#include "domain/training/quiz_result.h"

namespace trainer {

// The title of a session's row: its correct answers of its question results.
Phrase sessionScore(const QuizResult& session);
// The correct share of the session's question results in whole percent; 0 without results.
int sessionPercent(const QuizResult& session);

}  // namespace trainer
