/*
 * Decides whether a statistic falls under a question priority, under two rule sets: one for
 * choosing a run, one for counting. Both ask sharedRule first, which settles NEW, WRONG,
 * FAVORITES, CORRECT and FORGOTTEN identically. Only HARD, DUE and WEAKEST reach each function's
 * own switch. countPriority and countAllPriorities apply the counting rule across a statistic map.
 */
#include "domain/training/question_priorities.h"

#include <optional>

namespace trainer {
namespace {

// The rule both definitions share; none for HARD, DUE and WEAKEST.
std::optional<bool> sharedRule(QuestionPriority priority, const QuestionStatistic& statistic) {
    switch (priority) {
        case QuestionPriority::NEW:
            return statistic.questionStatus == QuestionAnswerStatus::NEW;
        case QuestionPriority::WRONG:
            return statistic.questionStatus == QuestionAnswerStatus::WRONG;
        case QuestionPriority::FAVORITES:
            return statistic.isFavorite;
        case QuestionPriority::CORRECT:
            return statistic.questionStatus == QuestionAnswerStatus::CORRECT;
        case QuestionPriority::FORGOTTEN:
            return statistic.questionStatus == QuestionAnswerStatus::FORGOTTEN;
        case QuestionPriority::HARD:
        case QuestionPriority::DUE:
        case QuestionPriority::WEAKEST:
            break;
    }
    return std::nullopt;
}

}  // namespace

bool belongsForSelection(QuestionPriority priority, const QuestionStatistic& statistic,
                         LocalDateTime now) {
    // The test is whether the optional holds a value, not the value itself; a false answer from
    // the shared rule is still final.
    if (const auto shared = sharedRule(priority, statistic)) {
        return *shared;
    }
    switch (priority) {
        case QuestionPriority::HARD:
            // A learned difficulty of 1.6 qualifies; exactly 1.5 qualifies only with status WRONG.
            return statistic.userDifficulty > 1.5 ||
                   statistic.questionStatus == QuestionAnswerStatus::WRONG;
        case QuestionPriority::DUE:
            // Strictly before now, so a question due at this very instant is not selected.
            return statistic.nextTraining < now;
        // Among the enumerated priorities, only WEAKEST reaches here.
        default:
            return statistic.questionAnswerHistory.ends_with("WW");
    }
}

bool countsForPriority(QuestionPriority priority, const QuestionStatistic& statistic,
                       LocalDateTime now) {
    if (const auto shared = sharedRule(priority, statistic)) {
        return *shared;
    }
    switch (priority) {
        case QuestionPriority::HARD:
            return statistic.difficulty == QuestionDifficulty::HARD ||
                   statistic.difficulty == QuestionDifficulty::VERY_HARD;
        case QuestionPriority::DUE:
            // calendarDay(now) plus one day is the next local midnight, and <= includes it. At
            // 15:00, anything due up to midnight counts, overdue ones included.
            return statistic.nextTraining <= LocalDateTime(calendarDay(now) + std::chrono::days(1));
        default:
            return false;
    }
}

int countPriority(const StatisticMap& statistics, QuestionPriority priority, LocalDateTime now) {
    int count = 0;
    for (const QuestionStatistic& statistic : statistics) {
        count += countsForPriority(priority, statistic, now) ? 1 : 0;
    }
    return count;
}

PriorityCounts countAllPriorities(const StatisticMap& statistics, LocalDateTime now) {
    PriorityCounts counts;
    for (const QuestionPriority priority : allEnumValues<QuestionPriority>()) {
        // WEAKEST gets no key at all rather than a zero count.
        if (priority != QuestionPriority::WEAKEST) {
            counts.emplace(priority, countPriority(statistics, priority, now));
        }
    }
    return counts;
}

}  // namespace trainer
