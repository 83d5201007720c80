/*
 * Checks the training figures against numbers worked out by hand: overall and time readiness for
 * an exam, coverage and mastery shares, per-category performance, a seven-day progress chart, and
 * the training insights with their study plan. Each test builds a StatisticMap from
 * testing::statistic entries (id, category, status, answer history, date). Some entries also get a
 * response time and difficulty through timed. The test then compares what the calculate functions
 * return at the fixed moment kNow. Calls that log run inside a LogCapture, and some tests then
 * search it for expected lines.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "domain/support/iso_time.h"
#include "domain/training/category_statistics.h"
#include "domain/training/exam_readiness.h"
#include "domain/training/overall_statistics.h"
#include "domain/training/progress_figures.h"
#include "domain/training/training_insights.h"
#include "tests/support/log_capture.h"
#include "tests/support/training_builders.h"

namespace trainer {
namespace {

using S = QuestionAnswerStatus;
using testing::statistic;

// The fixed "now" is 18:00 on 14 March, and other dates in these tests are counted in calendar
// days back from it.
const LocalDateTime kNow = makeLocalDateTime(2025, 3, 14, 18, 0);

// Takes the statistic by value and returns the changed copy, so it can wrap a testing::statistic
// call inline; userDifficulty stays 0 unless given.
QuestionStatistic timed(QuestionStatistic s, double responseTime, double userDifficulty = 0.0) {
    s.avgResponseTime = responseTime;
    s.userDifficulty = userDifficulty;
    return s;
}

// 100 statistics: 45 correct (30 of them mastered with "CC"), 15 wrong, 40 never answered; the
// answered ones average `responseTime` seconds.
StatisticMap readinessSample(double responseTime) {
    std::vector<QuestionStatistic> list;
    for (int id = 1; id <= 100; ++id) {
        // Ids 1–45 are correct, 46–60 wrong and 61–100 new, so 60 of the 100 have been answered.
        const S status = id <= 45 ? S::CORRECT : id <= 60 ? S::WRONG : S::NEW;
        // Only ids 1–30 end in "CC", which gives the 0.3 mastery share; the new ones have an empty
        // history.
        const std::string history = id <= 30 ? "WCC" : id <= 45 ? "CWC" : id <= 60 ? "W" : "";
        // The category cycles through 1 to 3 by id. Unanswered entries get 999 s, so a mean that
        // included them could not come out at the tested 40 s.
        list.push_back(timed(statistic(id, 1 + id % 3, status, history, kNow),
                             history.empty() ? 999.0 : responseTime));
    }
    return testing::mapOf(list);
}

TEST(OverallStatistics, ReadinessOfTheWorkedExample) {
    testing::LogCapture quiet;
    // 90 minutes for 60 questions leaves 90 seconds per question.
    const ExamSettings exam{.timeForExam = 90, .questionsInExam = 60, .percentageToPass = 70.0};
    const QuizTextFigures noQuestions({});

    const OverallStatistics quick =
        calculateOverallStatistics(readinessSample(40.0), noQuestions, exam, kNow);
    EXPECT_EQ(quick.totalQuestions, 100);
    // 60 answered of 100.
    EXPECT_DOUBLE_EQ(quick.coverage, 0.6);
    // The 999 s of the 40 unanswered entries are left out of the mean.
    EXPECT_DOUBLE_EQ(quick.avgResponseTime, 40.0);
    // 30 histories ending in "CC" out of 100, while masteryRate counts the 45 correct of 100.
    EXPECT_DOUBLE_EQ(quick.masteryLevelCC, 0.3);
    EXPECT_DOUBLE_EQ(quick.masteryRate, 0.45);
    // 40 s per answer is under the 90 s available, which gives full time readiness.
    EXPECT_DOUBLE_EQ(quick.timeReadiness, 1.0);
    EXPECT_NEAR(quick.examReadiness, 0.567857, 1e-6);

    const OverallStatistics slow =
        calculateOverallStatistics(readinessSample(120.0), noQuestions, exam, kNow);
    // 0.75 equals the 90 s available divided by the 120 s taken.
    EXPECT_DOUBLE_EQ(slow.timeReadiness, 0.75);
}

TEST(ExamReadiness, NeverExceedsTheCoverageAndNeedsTheExamFigures) {
    const ExamSettings exam{.timeForExam = 60, .questionsInExam = 30, .percentageToPass = 50.0};
    // Perfect answers but only half the questions seen.
    EXPECT_DOUBLE_EQ(calculateExamReadiness(0.5, 1.0, 1.0, 1.0, exam), 0.5);
    // With only timeForExam set, the readiness is 0 even though every other figure is perfect.
    EXPECT_DOUBLE_EQ(calculateExamReadiness(0.5, 1.0, 1.0, 1.0, {.timeForExam = 60}), 0.0);
    // 3600 s over 30 questions gives 120 s each, and 120 / 200 = 0.6.
    EXPECT_DOUBLE_EQ(calculateTimeReadiness(200.0, exam), 0.6);
    // Without questionsInExam the time readiness is 0.
    EXPECT_DOUBLE_EQ(calculateTimeReadiness(200.0, {.timeForExam = 60, .percentageToPass = 50}),
                     0.0);
    // A zero average response time gives 0 rather than full readiness.
    EXPECT_DOUBLE_EQ(calculateTimeReadiness(0.0, exam), 0.0);
}

TEST(ProgressFigures, CoverageMasteryAndStatusSharesOfAHandMadeSet) {
    const StatisticMap statistics = testing::mapOf({
        statistic(1, 1, S::CORRECT, "WCC", kNow),
        statistic(2, 1, S::WRONG, "CCW", kNow),
        statistic(3, 2, S::FORGOTTEN, "CW", kNow),
        statistic(4, 2, S::NEW, "", kNow),
        statistic(5, 2, S::CORRECT, "CC", kNow),
    });

    // Coverage is 4 of 5, every entry but the NEW one. Mastery is 2 of 5, from ids 1 and 5, the
    // correct entries whose history ends in "CC".
    EXPECT_EQ(calculateCoreMetrics(statistics),
              (CoreMetrics{.knowledgeCoverage = 0.8, .masteryLevel = 0.4}));
    // Each share is that status's count over all five entries, and FORGOTTEN is counted on its
    // own, not as wrong.
    EXPECT_EQ(calculateStatusDistribution(statistics),
              (StatusDistribution{.correct = 0.4, .wrong = 0.2, .forgotten = 0.2, .new_ = 0.2}));
}

TEST(ProgressFigures, WithoutStatisticsEverythingIsZero) {
    const StatisticMap none;
    EXPECT_EQ(calculateCoreMetrics(none), CoreMetrics{});
    EXPECT_EQ(calculateStatusDistribution(none), StatusDistribution{});
    EXPECT_EQ(calculateLearningProgress(none, kNow), (std::array<double, 7>{}));
    EXPECT_TRUE(calculateCategoryPerformances(none).empty());
    EXPECT_EQ(calculateTrainingInsights(none, kNow), TrainingInsights{});
    // Two defaults are not zero: an empty result still plans 30 days and uses a difficulty factor
    // of 1.
    EXPECT_EQ(TrainingInsights{}.studyRecommendations.daysToComplete, 30);
    EXPECT_DOUBLE_EQ(TrainingInsights{}.timeBreakdown.difficultyAdjustment, 1.0);
}

TEST(CategoryStatistics, FourStatusesGiveOverlappingRatesInFirstOccurrenceOrder) {
    const StatisticMap statistics = testing::mapOf({
        timed(statistic(1, 7, S::CORRECT, "C", kNow), 10, 1.0),
        timed(statistic(2, 3, S::NEW, "", kNow), 6, 4.0),
        timed(statistic(3, 7, S::WRONG, "W", kNow), 20, 2.0),
        timed(statistic(4, 7, S::FORGOTTEN, "CW", kNow), 30, 1.5),
        timed(statistic(5, 7, S::NEW, "", kNow), 40, 3.5),
    });

    const std::vector<CategoryPerformance> categories = calculateCategoryPerformances(statistics);

    // Category 7 comes first because id 1 is met before id 2, which is in category 3.
    ASSERT_EQ(categories.size(), 2u);
    // Averages run over ids 1, 3, 4 and 5, NEW included: difficulty (1 + 2 + 1.5 + 3.5) / 4 = 2,
    // and response time (10 + 20 + 30 + 40) / 4 = 25. wrongRate 0.5 takes both the WRONG and the
    // FORGOTTEN entry, so the four rates sum to 1.25.
    EXPECT_EQ(categories[0], (CategoryPerformance{.categoryId = 7,
                                                  .totalQuestions = 4,
                                                  .correctCount = 1,
                                                  .incorrectCount = 1,
                                                  .forgottenCount = 1,
                                                  .unansweredCount = 1,
                                                  .avgDifficulty = 2.0,
                                                  .avgResponseTime = 25.0,
                                                  .correctRate = 0.25,
                                                  .wrongRate = 0.5,
                                                  .forgottenRate = 0.25,
                                                  .newRate = 0.25}));
    EXPECT_EQ(categories[1].categoryId, 3);
    EXPECT_DOUBLE_EQ(categories[1].newRate, 1.0);
}

TEST(ProgressFigures, SevenDaysByCalendarDateOldestFirst) {
    // Builds a time on the given day and hour of March 2025.
    const auto at = [](int day, int hour) { return makeLocalDateTime(2025, 3, day, hour, 0); };
    const StatisticMap statistics = testing::mapOf({
        statistic(1, 1, S::CORRECT, "C", at(14, 0)), statistic(2, 1, S::WRONG, "W", at(14, 23)),
        statistic(3, 1, S::NEW, "", at(14, 8)), statistic(4, 1, S::CORRECT, "C", at(13, 23)),
        statistic(5, 1, S::CORRECT, "C", at(8, 1)),
        statistic(6, 1, S::CORRECT, "C", at(7, 23)),  // eight days ago: outside the chart
    });

    const std::array<double, 7> progress = calculateLearningProgress(statistics, kNow);

    // Slot 6 is 14 March: one correct out of ids 1–3, with the NEW entry included and the 23:00
    // entry counted even though it is later than kNow. Slot 5 is the 13th and slot 0 the 8th; the
    // 9th to the 12th have no entries and read 0.
    EXPECT_EQ(progress, (std::array<double, 7>{1.0, 0.0, 0.0, 0.0, 0.0, 1.0, 1.0 / 3}));
}

TEST(TrainingInsights, WorkedExampleOfFourStatistics) {
    const LocalDateTime yesterday = addCalendarDays(kNow, -1);
    const LocalDateTime tenDaysAgo = addCalendarDays(kNow, -10);
    const StatisticMap statistics = testing::mapOf({
        timed(statistic(1, 1, S::CORRECT, "WCC", kNow), 20, 1.2),
        timed(statistic(2, 1, S::WRONG, "W", kNow), 30, 2.0),
        timed(statistic(3, 2, S::NEW, "", tenDaysAgo), 12, 3.0),
        timed(statistic(4, 2, S::FORGOTTEN, "CCW", yesterday), 25, 1.3),
    });
    testing::LogCapture log;

    const TrainingInsights insights = calculateTrainingInsights(statistics, kNow);

    // Answers times response time: 3×20 + 1×30 + 0×12 + 3×25 = 165.
    EXPECT_DOUBLE_EQ(insights.totalTrainingTime, 165.0);
    EXPECT_DOUBLE_EQ(insights.averageSessionLength, 250.0);
    // Three distinct calendar days: today, yesterday and ten days ago.
    EXPECT_EQ(insights.totalSessions, 3);
    // Today and yesterday count; the day ten days back does not join the run.
    EXPECT_EQ(insights.trainingStreak, 2);
    EXPECT_DOUBLE_EQ(insights.consistencyScore, 0.1);
    // Category 2 holds only the NEW and FORGOTTEN entries, so its correct rate is 0.
    EXPECT_EQ(insights.weakestCategory, 2);
    ASSERT_TRUE(insights.weakestCategoryStats);
    EXPECT_DOUBLE_EQ(insights.weakestCategoryStats->correctRate, 0.0);
    // Three unmastered questions × 5 attempts × 30 s = 450. The mastered means, 1 attempt and 20 s
    // as logged below, are raised to those floors.
    EXPECT_DOUBLE_EQ(insights.timeBreakdown.initialLearning, 450.0);
    EXPECT_DOUBLE_EQ(insights.timeBreakdown.reviewTime, 450.0);
    EXPECT_NEAR(insights.timeBreakdown.difficultyAdjustment, 2.05, 1e-12);
    // (450 + 450) × 2.05 = 1845.
    EXPECT_NEAR(insights.estimatedTimeToMastery, 1845.0, 1e-9);
    // 165 spread over the three training days.
    EXPECT_DOUBLE_EQ(insights.studyRecommendations.currentDailyAverage, 55.0);
    // 1845 / 30, the default number of days.
    EXPECT_NEAR(insights.studyRecommendations.recommendedDailyTime, 61.5, 1e-9);
    // 1845 / 55 ≈ 33.5, rounded up to 34 days.
    EXPECT_EQ(insights.studyRecommendations.daysToComplete, 34);
    // 34 days after 14 March at 18:00 is 17 April at 18:00.
    EXPECT_EQ(insights.studyRecommendations.estimatedCompletionDate,
              toIsoString(makeLocalDateTime(2025, 4, 17, 18, 0)));
    // The latest statistic date, taken at midnight.
    EXPECT_EQ(insights.lastTrainingDate, makeLocalDateTime(2025, 3, 14));
    EXPECT_TRUE(log.contains("Average attempts to mastery: 1.0"));
    EXPECT_TRUE(log.contains("Average response time: 20.0 seconds"));
}

TEST(TrainingInsights, StreakCountsCalendarDaysUpToTodayOrYesterday) {
    // Five correct statistics on consecutive days, the newest newestDaysAgo days back; ids 1 to 5
    // run from newest to oldest.
    const auto daysEnding = [](int newestDaysAgo) {
        std::vector<QuestionStatistic> list;
        for (int i = 0; i < 5; ++i) {
            list.push_back(
                statistic(i + 1, 1, S::CORRECT, "C", addCalendarDays(kNow, -(newestDaysAgo + i))));
        }
        return testing::mapOf(list);
    };
    testing::LogCapture quiet;
    // The newest is three days back, so the run touches neither today nor yesterday and the streak
    // is 0.
    EXPECT_EQ(calculateTrainingInsights(daysEnding(3), kNow).trainingStreak, 0);
    // A run that ends yesterday still counts all five days.
    EXPECT_EQ(calculateTrainingInsights(daysEnding(1), kNow).trainingStreak, 5);
    // One gap ends the count.
    StatisticMap gap = daysEnding(0);
    // Id 3 is the entry dated two days ago, so only today and yesterday remain before the gap.
    gap.erase(3);
    EXPECT_EQ(calculateTrainingInsights(gap, kNow).trainingStreak, 2);
}

TEST(TrainingInsights, UnansweredQuizCreatedTodayAndMasteryDefaults) {
    testing::LogCapture log;
    const StatisticMap fresh = testing::mapOf({timed(statistic(1, 1, S::NEW, "", kNow), 10, 2.0),
                                               timed(statistic(2, 1, S::NEW, "", kNow), 10, 2.0)});

    const TrainingInsights insights = calculateTrainingInsights(fresh, kNow);

    // With nothing answered, statistics dated today still count as one session and a one-day
    // streak.
    EXPECT_EQ(insights.totalSessions, 1);
    EXPECT_EQ(insights.trainingStreak, 1);
    EXPECT_DOUBLE_EQ(insights.totalTrainingTime, 0.0);
    // Two unmastered questions × 5 attempts × 45 s, the defaults used when nothing is mastered
    // yet.
    EXPECT_DOUBLE_EQ(insights.timeBreakdown.initialLearning, 2 * 5.0 * 45.0);
    EXPECT_TRUE(log.contains("Using default values:"));
    // With no training time the plan keeps its 30-day default and sets no completion date.
    EXPECT_EQ(insights.studyRecommendations.daysToComplete, 30);
    EXPECT_FALSE(insights.studyRecommendations.estimatedCompletionDate);
    // Today's slot holds only NEW entries and so reads 0.
    EXPECT_DOUBLE_EQ(calculateLearningProgress(fresh, kNow)[6], 0.0);
}

TEST(TrainingInsights, MasteredMeansAreRaisedToFiveAttemptsAndThirtySeconds) {
    testing::LogCapture quiet;
    const StatisticMap statistics = testing::mapOf({
        timed(statistic(1, 1, S::CORRECT, "WWCC", kNow), 12),  // 2 attempts
        timed(statistic(2, 1, S::CORRECT, "WWCC", kNow), 12),
        timed(statistic(3, 1, S::WRONG, "W", kNow), 12, 1.0),
    });

    const TrainingInsights insights = calculateTrainingInsights(statistics, kNow);

    // The mastered means of 2 attempts and 12 s are raised to 5 and 30, and one unmastered
    // question gives 150 for each part.
    EXPECT_DOUBLE_EQ(insights.timeBreakdown.initialLearning, 1 * 5.0 * 30.0);
    EXPECT_DOUBLE_EQ(insights.timeBreakdown.reviewTime, 1 * 5.0 * 30.0);
}

TEST(TrainingInsights, TiedWeakestCategoriesGiveTheLaterOne) {
    testing::LogCapture quiet;
    const StatisticMap statistics = testing::mapOf({
        statistic(1, 5, S::WRONG, "W", kNow),
        statistic(2, 9, S::WRONG, "W", kNow),
        statistic(3, 6, S::CORRECT, "C", kNow),
    });
    // Categories 5 and 9 both have a correct rate of 0, and the later of them by first occurrence
    // is the one reported.
    EXPECT_EQ(calculateTrainingInsights(statistics, kNow).weakestCategory, 9);
}

}  // namespace
}  // namespace trainer
