// QuizStatisticManager: choosing and counting questions, and the analytics of the pages. Each
// works on the statistics in memory and writes nothing.

#include "domain/training/category_statistics.h"
#include "domain/training/question_selection.h"
#include "domain/training/quiz_statistic_manager.h"

namespace trainer {

// Bundles the arguments into a SelectionRequest for selectQuestions, which uses the manager's
// clock and random source. The statistics are only read, and unlike the counts this does not check
// that the manager is initialised.
std::vector<int> QuizStatisticManager::getFilteredQuestions(
    const std::vector<int>& categoryIds, int maxQuestions,
    const std::optional<std::vector<QuestionPriority>>& questionPriorityOrder,
    const ContentList<Question>& questionBank) {
    const SelectionRequest request{.categoryIds = categoryIds,
                                   .maxQuestions = maxQuestions,
                                   .questionPriorityOrder = questionPriorityOrder,
                                   .questionBank = questionBank};
    return selectQuestions(m_statistics, request, now(), *m_environment.random);
}

PriorityCounts QuizStatisticManager::getCountsForAllPriorities() {
    ensureInitialized();
    // The counts are taken at the moment of the first call. A question that falls due later is
    // counted only once the next save, or the initialisation, clears the cache through
    // invalidateCountCache.
    if (!m_countCache) {
        m_countCache = countAllPriorities(m_statistics, now());
    }
    return *m_countCache;
}

// Bypasses the cache: each call counts afresh at the current time.
int QuizStatisticManager::countOf(QuestionPriority priority) {
    ensureInitialized();
    return countPriority(m_statistics, priority, now());
}

CoreMetrics QuizStatisticManager::calculateCoreMetrics() const {
    return trainer::calculateCoreMetrics(m_statistics);
}

std::vector<CategoryPerformance> QuizStatisticManager::calculateCategoryStatistics() const {
    return calculateCategoryPerformances(m_statistics);
}

StatusDistribution QuizStatisticManager::calculateStatusDistribution() const {
    return trainer::calculateStatusDistribution(m_statistics);
}

// This method and the insights depend on the clock; the other analytics here do not.
std::array<double, 7> QuizStatisticManager::calculateLearningProgress() const {
    return trainer::calculateLearningProgress(m_statistics, now());
}

TrainingInsights QuizStatisticManager::calculateTrainingInsights() const {
    return trainer::calculateTrainingInsights(m_statistics, now());
}

}  // namespace trainer
