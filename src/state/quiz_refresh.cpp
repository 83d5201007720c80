/*
 * Invalidates every quizProvider entry whose list item has the quiz id, then the statistics
 * entries of that id through refreshQuizStatistics.
 */
#include "state/quiz_refresh.h"

#include "state/quiz_notifier.h"
#include "state/quiz_statistic_provider.h"
#include "state/state_container.h"

namespace trainer {

void refreshQuizEntries(StateContainer& container, int quizId) {
    container.invalidateWhere(quizProvider,
                              [quizId](const QuizListItem& key) { return key.id == quizId; });
    refreshQuizStatistics(container, quizId);
}

}  // namespace trainer
