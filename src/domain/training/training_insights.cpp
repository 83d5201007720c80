/*
 * Turns a quiz's statistics into TrainingInsights. One pass collects each statistic's calendar day
 * of last training into a newest-first set, the total time, and how many statistics were answered.
 * The weakest category then comes from calculateCategoryPerformances, followed by the
 * time-to-mastery estimate. The recommendations come next, because they divide that estimate. The
 * last training date, the streak and the session count are read from the day set. An empty map
 * returns the default value, which is how the later steps can assume at least one day.
 */
#include "domain/training/training_insights.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>

#include "domain/support/iso_time.h"
#include "domain/support/log.h"
#include "domain/support/text_form.h"
#include "domain/training/category_statistics.h"

namespace trainer {
namespace {

// Newest first.
using TrainingDays = std::set<std::chrono::local_days, std::greater<>>;

void logLine(const std::string& message) {
    log::debug("QuizStatisticManager", message);
}

// The later entry wins a tie.
const CategoryPerformance& weakest(const std::vector<CategoryPerformance>& categories) {
    // Needs at least one category, as front() is read unconditionally.
    const CategoryPerformance* weakest = &categories.front();
    for (const CategoryPerformance& category : categories) {
        if (category.correctRate <= weakest->correctRate) {
            weakest = &category;
        }
    }
    return *weakest;
}

int streakOf(const TrainingDays& days, LocalDateTime now) {
    // Needs a non-empty set; the caller only calls it once the map had a statistic.
    const std::chrono::local_days newest = *days.begin();
    // The streak must reach today or yesterday: with today the 10th, a newest day of the 9th keeps
    // it alive, while the 8th gives 0.
    if ((calendarDay(now) - newest).count() > 1) {
        return 0;
    }
    int streak = 1;
    std::chrono::local_days expected = newest;
    // The set holds distinct days, newest first, so each later element must be exactly one day
    // older; {10th, 9th, 8th, 6th} gives 3.
    for (auto day = std::next(days.begin()); day != days.end(); ++day) {
        expected -= std::chrono::days(1);
        if (*day != expected) {
            break;
        }
        ++streak;
    }
    return streak;
}

// Fills the time to mastery and its breakdown.
void estimateTimeToMastery(const StatisticMap& statistics, TrainingInsights& insights) {
    logLine("Time to Mastery Calculation:");
    int remaining = 0;
    double remainingDifficulty = 0.0;
    int mastered = 0;
    double attempts = 0.0;
    double responseTime = 0.0;
    for (const QuestionStatistic& statistic : statistics) {
        if (statistic.isMastered()) {
            ++mastered;
            // Each mastered question counts its answer history less two as its attempts.
            attempts += static_cast<double>(statistic.questionAnswerHistory.size() - 2);
            responseTime += statistic.avgResponseTime;
        }
        // A question counts as remaining unless it is both CORRECT and mastered, so a mastered
        // question with another status counts in both tallies.
        if (!(statistic.questionStatus == QuestionAnswerStatus::CORRECT &&
              statistic.isMastered())) {
            ++remaining;
            remainingDifficulty += statistic.userDifficulty;
        }
    }
    logLine("Remaining questions: " + std::to_string(remaining));
    // Defaults of 5 attempts and 45 s are used when nothing is mastered; otherwise the averages
    // are raised to at least 5 and 30 s, after they were logged.
    double a = 5.0;
    double t = 45.0;
    if (mastered > 0) {
        logLine("Using mastered questions stats:");
        a = attempts / mastered;
        t = responseTime / mastered;
        logLine("Average attempts to mastery: " + formatReal(a));
        logLine("Average response time: " + formatReal(t) + " seconds");
        a = std::max(a, 5.0);
        t = std::max(t, 30.0);
    } else {
        logLine("Using default values:");
        logLine("Average attempts to mastery: " + formatReal(a));
        logLine("Average response time: " + formatReal(t) + " seconds");
    }
    TimeBreakdown& breakdown = insights.timeBreakdown;
    // With 10 remaining, a = 5 and t = 45: learning is 2250 s and review is 2250 s, an average
    // difficulty of 2 gives a factor of 2, and the estimate is 9000 s (2.5 h).
    breakdown.initialLearning = remaining * a * t;
    logLine("Base learning time: " + formatReal(breakdown.initialLearning / 3600) + " hours");
    breakdown.reviewTime = remaining * 5.0 * t;
    logLine("Review time: " + formatReal(breakdown.reviewTime / 3600) + " hours");
    // With nothing remaining, the factor is 1.5, but both times are 0, so the estimate is 0.
    const double difficulty = remaining == 0 ? 1.0 : remainingDifficulty / remaining;
    logLine("Average difficulty: " + formatReal(difficulty));
    breakdown.difficultyAdjustment = 0.5 * difficulty + 1.0;
    logLine("Difficulty factor: " + formatReal(breakdown.difficultyAdjustment));
    insights.estimatedTimeToMastery =
        (breakdown.initialLearning + breakdown.reviewTime) * breakdown.difficultyAdjustment;
    logLine("Final estimated time: " + formatReal(insights.estimatedTimeToMastery / 3600) +
            " hours");
}

void recommend(const StatisticMap& statistics, const TrainingDays& days, LocalDateTime now,
               TrainingInsights& insights) {
    const LocalDateTime monthAgo = addCalendarDays(now, -30);
    const auto recentDays = std::count_if(days.begin(), days.end(),
                                          [&](auto day) { return LocalDateTime(day) > monthAgo; });
    // Only distinct last-training days newer than now less 30 days count; 6 such days give 0.2.
    insights.consistencyScore = static_cast<double>(recentDays) / 30;
    StudyRecommendations& recommendations = insights.studyRecommendations;
    if (recentDays > 0) {
        double recentTime = 0.0;
        for (const QuestionStatistic& statistic : statistics) {
            if (statistic.lastTrained > monthAgo) {
                // Every answer of a recently trained statistic counts, not only recent answers.
                recentTime += statistic.avgResponseTime *
                              static_cast<double>(statistic.questionAnswerHistory.size());
            }
        }
        recommendations.currentDailyAverage = recentTime / static_cast<double>(recentDays);
    }
    recommendations.recommendedDailyTime = insights.estimatedTimeToMastery / 30;
    // Without recent time, daysToComplete keeps its default of 30 and no date is set; otherwise
    // 9000 s at 600 s a day gives 15 days.
    if (recommendations.currentDailyAverage > 0) {
        recommendations.daysToComplete = static_cast<int>(
            std::ceil(insights.estimatedTimeToMastery / recommendations.currentDailyAverage));
        recommendations.estimatedCompletionDate =
            toIsoString(addCalendarDays(now, recommendations.daysToComplete));
    }
}

}  // namespace

TrainingInsights calculateTrainingInsights(const StatisticMap& statistics, LocalDateTime now) {
    TrainingInsights insights;
    if (statistics.empty()) {
        return insights;
    }
    int answered = 0;
    double answeredResponseTime = 0.0;
    TrainingDays days;
    for (const QuestionStatistic& statistic : statistics) {
        // Unanswered statistics still add their day, so they count toward sessions, streak and
        // consistency.
        days.insert(calendarDay(statistic.lastTrained));
        if (statistic.questionAnswerHistory.empty()) {
            continue;
        }
        ++answered;
        answeredResponseTime += statistic.avgResponseTime;
        insights.totalTrainingTime +=
            statistic.avgResponseTime * static_cast<double>(statistic.questionAnswerHistory.size());
    }
    // Ten times the mean response time of answered statistics; a mean of 12 s gives 120 s.
    insights.averageSessionLength = answered == 0 ? 0.0 : 10 * answeredResponseTime / answered;
    const std::vector<CategoryPerformance> categories = calculateCategoryPerformances(statistics);
    const CategoryPerformance& weakestCategory = weakest(categories);
    insights.weakestCategory = weakestCategory.categoryId;
    insights.weakestCategoryStats = weakestCategory;
    estimateTimeToMastery(statistics, insights);
    // Must run after estimateTimeToMastery, whose estimate it divides.
    recommend(statistics, days, now, insights);
    insights.lastTrainingDate = LocalDateTime(*days.begin());
    insights.trainingStreak = streakOf(days, now);
    // Distinct calendar days, not individual answers or runs.
    insights.totalSessions = static_cast<int>(days.size());
    return insights;
}

}  // namespace trainer
