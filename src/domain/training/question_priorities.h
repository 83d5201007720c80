#pragma once

// Which questions belong to each question priority. Choosing a run and counting for the settings
// screen define HARD and DUE differently, so each has its own rule.

#include <map>

#include "domain/content/quiz_enums.h"
#include "domain/support/local_date_time.h"
#include "domain/training/question_statistic.h"
#include "domain/training/statistic_map.h"

namespace trainer {

// Counts of the seven counted priorities, NEW to FORGOTTEN in enumeration order; WEAKEST absent.
using PriorityCounts = std::map<QuestionPriority, int>;

// Selection: HARD is a learned difficulty above 1.5 or status WRONG; DUE is a due time before
// now; WEAKEST a history ending with "WW".
bool belongsForSelection(QuestionPriority priority, const QuestionStatistic& statistic,
                         LocalDateTime now);

// Counting: HARD is a content difficulty of HARD or VERY_HARD; DUE is due by the end of today
// (not later than the next local midnight). WEAKEST is never counted.
bool countsForPriority(QuestionPriority priority, const QuestionStatistic& statistic,
                       LocalDateTime now);

int countPriority(const StatisticMap& statistics, QuestionPriority priority, LocalDateTime now);
PriorityCounts countAllPriorities(const StatisticMap& statistics, LocalDateTime now);

}  // namespace trainer
