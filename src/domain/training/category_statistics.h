#pragma once

// The figures of each category over a quiz's statistics, for the category statistics file and
// the statistics pages.

#include <vector>

#include "domain/support/json_value.h"
#include "domain/training/category_performance.h"
#include "domain/training/statistic_map.h"

namespace trainer {

// One entry per category id, in the order the ids first occur; a category without statistics
// has none.
std::vector<CategoryPerformance> calculateCategoryPerformances(const StatisticMap& statistics);

// The category statistics file: an object keyed by the category ids in decimal, each holding
// "categoryId", "totalQuestions", the four status counts and the two means, in that order.
Json categoryStatisticsJson(const std::vector<CategoryPerformance>& categories);

}  // namespace trainer
