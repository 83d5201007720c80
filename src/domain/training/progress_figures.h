#pragma once

// The learner's progress over a quiz's statistics for the dashboard and the statistics page:
// coverage and mastery, the shares of the four statuses, and the last seven days.

#include <array>

#include "domain/support/local_date_time.h"
#include "domain/training/statistic_map.h"
#include "domain/training/status_distribution.h"

namespace trainer {

struct CoreMetrics {
    double knowledgeCoverage = 0.0;  // answered share
    double masteryLevel = 0.0;       // share of histories ending with "CC"

    bool operator==(const CoreMetrics&) const = default;
};

CoreMetrics calculateCoreMetrics(const StatisticMap& statistics);

// Shares of CORRECT, WRONG, FORGOTTEN and NEW; all 0.0 without statistics.
StatusDistribution calculateStatusDistribution(const StatisticMap& statistics);

// For each of the seven calendar days up to today, oldest first: the CORRECT share of the
// statistics last trained that day, 0.0 for a day without any. A never-answered statistic counts
// on the day it was created, as not correct.
std::array<double, 7> calculateLearningProgress(const StatisticMap& statistics, LocalDateTime now);

}  // namespace trainer
