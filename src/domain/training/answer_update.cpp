#include "domain/training/answer_update.h"

#include "domain/training/learned_difficulty.h"

namespace trainer {

QuestionAnswerStatus nextStatus(QuestionAnswerStatus status, std::string_view history,
                                bool correct) {
    if (correct) {
        return QuestionAnswerStatus::CORRECT;
    }
    if (history.empty() || status == QuestionAnswerStatus::WRONG) {
        return QuestionAnswerStatus::WRONG;
    }
    return QuestionAnswerStatus::FORGOTTEN;
}

QuestionStatistic applyAnswer(const QuestionStatistic& statistic, const QuestionResult& result,
                              LocalDateTime now) {
    QuestionStatistic updated = statistic;
    std::string history = statistic.questionAnswerHistory + (result.answeredCorrectly ? "C" : "W");
    if (history.size() > kHistoryLength) {
        history.erase(0, history.size() - kHistoryLength);
    }
    const double length = static_cast<double>(history.size());
    updated.avgResponseTime =
        ((length - 1) * statistic.avgResponseTime + result.timeForResponse) / length;
    updated.userDifficulty = calculatePerformanceDifficulty(history);
    updated.isFavorite = result.markedFavorite;
    updated.questionStatus = nextStatus(statistic.questionStatus, statistic.questionAnswerHistory,
                                        result.answeredCorrectly);
    updated.questionAnswerHistory = std::move(history);
    updated.lastTrained = now;
    updated.nextTraining = addCalendarDays(now, 1);
    return updated;
}

}  // namespace trainer
