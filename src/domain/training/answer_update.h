#pragma once

// One answer applied to a question's learning state: status, history, learned difficulty,
// response time and due time. Pure; the caller gives the time.

#include <cstddef>
#include <string_view>

#include "domain/support/local_date_time.h"
#include "domain/training/question_result.h"
#include "domain/training/question_statistic.h"

namespace trainer {

// How many answers a history keeps, the newest.
inline constexpr std::size_t kHistoryLength = 20;

// Correct: CORRECT. Wrong: WRONG for a first answer or one while WRONG, otherwise FORGOTTEN
// (also while FORGOTTEN: a question once known stays forgotten until answered correctly).
QuestionAnswerStatus nextStatus(QuestionAnswerStatus status, std::string_view history,
                                bool correct);

// The statistic after the answer: the letter appended (newest 20 kept), the response time
// averaged over the history's length, the learned difficulty of the new history, the favourite
// mark of the result, trained `now` and due one calendar day later whatever the answer.
QuestionStatistic applyAnswer(const QuestionStatistic& statistic, const QuestionResult& result,
                              LocalDateTime now);

}  // namespace trainer
