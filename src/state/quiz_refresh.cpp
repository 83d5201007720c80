#include "state/quiz_refresh.h"

#include "state/quiz_notifier.h"
#include "state/quiz_statistic_provider.h"
#include "state/state_container.h"

namespace trainer {

void refreshQuizEntries(StateContainer& container, int quizId) {
    const auto ofQuiz = [quizId](const QuizListItem& key) { return key.id == quizId; };
    container.invalidateWhere(quizProvider, ofQuiz);
    container.invalidateWhere(quizStatisticManagerProvider, ofQuiz);
}

}  // namespace trainer
