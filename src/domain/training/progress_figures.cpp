/*
 * Derives dashboard progress figures from a quiz's statistics. It gives two shares over all
 * statistics, the share of each answer status, and a correct share for each of the last seven
 * calendar days. The first two return all zeros for an empty map, so they never divide by zero.
 */
#include "domain/training/progress_figures.h"

namespace trainer {

CoreMetrics calculateCoreMetrics(const StatisticMap& statistics) {
    if (statistics.empty()) {
        return {};
    }
    int answered = 0;
    int mastered = 0;
    for (const QuestionStatistic& statistic : statistics) {
        answered += statistic.questionAnswerHistory.empty() ? 0 : 1;
        mastered += statistic.isMastered() ? 1 : 0;
    }
    const double total = static_cast<double>(statistics.size());
    return {.knowledgeCoverage = answered / total, .masteryLevel = mastered / total};
}

StatusDistribution calculateStatusDistribution(const StatisticMap& statistics) {
    if (statistics.empty()) {
        return {};
    }
    std::array<int, 4> counts{};
    for (const QuestionStatistic& statistic : statistics) {
        // The status's enum index picks one of the four counter slots; each status keeps its own
        // slot.
        ++counts[enumIndex(statistic.questionStatus)];
    }
    const double total = static_cast<double>(statistics.size());
    const auto share = [&](QuestionAnswerStatus status) {
        return counts[enumIndex(status)] / total;
    };
    return {.correct = share(QuestionAnswerStatus::CORRECT),
            .wrong = share(QuestionAnswerStatus::WRONG),
            .forgotten = share(QuestionAnswerStatus::FORGOTTEN),
            .new_ = share(QuestionAnswerStatus::NEW)};
}

std::array<double, 7> calculateLearningProgress(const StatisticMap& statistics, LocalDateTime now) {
    std::array<int, 7> trained{};
    std::array<int, 7> correct{};
    for (const QuestionStatistic& statistic : statistics) {
        // daysAgo is 0 for today. Statistics trained in the future or more than six days back are
        // skipped.
        const int daysAgo = calendarDaysBetween(statistic.lastTrained, now);
        if (daysAgo < 0 || daysAgo > 6) {
            continue;
        }
        // Slots run oldest first: daysAgo 6 lands in slot 0, and today lands in slot 6.
        const std::size_t slot = static_cast<std::size_t>(6 - daysAgo);
        ++trained[slot];
        correct[slot] += statistic.questionStatus == QuestionAnswerStatus::CORRECT ? 1 : 0;
    }
    std::array<double, 7> progress{};
    for (std::size_t i = 0; i < progress.size(); ++i) {
        // A day with nothing trained yields 0.0 rather than a division by zero.
        progress[i] = trained[i] == 0 ? 0.0 : static_cast<double>(correct[i]) / trained[i];
    }
    return progress;
}

}  // namespace trainer
