#pragma once

// Chooses the questions of a run from a quiz's statistics: the eligible ones by question bank and
// category, filled by priority when an order is given, always asked in random order.

#include <optional>
#include <vector>

#include "domain/content/content_list.h"
#include "domain/content/question.h"
#include "domain/content/quiz_enums.h"
#include "domain/support/local_date_time.h"
#include "domain/support/random_source.h"
#include "domain/training/statistic_map.h"

namespace trainer {

struct SelectionRequest {
    std::vector<int> categoryIds{};  // none chosen: nothing is eligible
    int maxQuestions = 0;            // 0 (or below) for all eligible questions
    std::optional<std::vector<QuestionPriority>> questionPriorityOrder{};  // none or empty: random
    ContentList<Question> questionBank{};  // empty: every statistic is in the pool
};

// Question ids in run order. Within a priority the members that come first in statistics order
// are chosen; a question without statistic is never chosen.
std::vector<int> selectQuestions(const StatisticMap& statistics, const SelectionRequest& request,
                                 LocalDateTime now, RandomSource& random);

// The priority part alone: up to `target` ids, each priority of the order in turn, then the
// remaining eligible ones, all in eligible order.
std::vector<int> fillQuestionListWithPriority(const std::vector<const QuestionStatistic*>& eligible,
                                              const std::vector<QuestionPriority>& order,
                                              std::size_t target, LocalDateTime now);

}  // namespace trainer
