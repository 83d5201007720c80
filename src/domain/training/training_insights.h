#pragma once

// The training insights of the statistics page: time spent, streaks and consistency, the weakest
// category, and an estimate of the time to mastery with a daily recommendation.

#include <optional>
#include <string>

#include "domain/support/local_date_time.h"
#include "domain/training/category_performance.h"
#include "domain/training/statistic_map.h"

namespace trainer {

struct TimeBreakdown {
    double initialLearning = 0.0;  // seconds
    double reviewTime = 0.0;       // seconds
    double difficultyAdjustment = 1.0;

    bool operator==(const TimeBreakdown&) const = default;
};

struct StudyRecommendations {
    double currentDailyAverage = 0.0;   // seconds per training day of the last 30 days
    double recommendedDailyTime = 0.0;  // seconds: the time to mastery over 30 days
    std::optional<std::string> estimatedCompletionDate;  // ISO 8601 local time
    int daysToComplete = 30;

    bool operator==(const StudyRecommendations&) const = default;
};

// A default-built value is the insights of a quiz without statistics.
struct TrainingInsights {
    double totalTrainingTime = 0.0;     // seconds
    double averageSessionLength = 0.0;  // seconds
    double consistencyScore = 0.0;      // training days of the last 30 days / 30
    std::optional<int> weakestCategory;
    std::optional<CategoryPerformance> weakestCategoryStats;
    double estimatedTimeToMastery = 0.0;  // seconds
    TimeBreakdown timeBreakdown;
    StudyRecommendations studyRecommendations;
    std::optional<LocalDateTime> lastTrainingDate;  // local midnight of the newest training day
    int trainingStreak = 0;                         // days in a row up to today or yesterday
    int totalSessions = 0;  // distinct calendar days of the statistics' last training

    bool operator==(const TrainingInsights&) const = default;
};

TrainingInsights calculateTrainingInsights(const StatisticMap& statistics, LocalDateTime now);

}  // namespace trainer
