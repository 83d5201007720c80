#pragma once

// The id of a question that the user writes in the editor: above every id that the quiz's
// content, statistics and sessions file hold, so no old statistic or session applies to it.

#include <filesystem>

#include "domain/content/quiz.h"

namespace trainer {

// The highest question id named by the quiz's statistics file or the answers of its sessions
// file in the results folder; 0 when neither names one. A file that cannot be read or parsed is
// passed over with a log line.
int highestRecordedQuestionId(const std::filesystem::path& resultsFolder, int quizId);

// The larger of 9999, the highest id of the quiz's questions and `highestRecorded`, plus 1; so
// 10000 in a quiz without questions or records. Throws std::overflow_error when no id is left.
int newQuestionId(const Quiz& quiz, int highestRecorded);

}  // namespace trainer
