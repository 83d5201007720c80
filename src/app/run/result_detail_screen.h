#pragma once

// One answered question of a recorded run: the question, its answers in their stored order with
// the right ones and the ones chosen marked, the question's favourite mark (saved in the
// statistics) and its explanation. A question the quiz no longer holds shows the recorded
// preview and says so.

#include <memory>
#include <optional>

#include "app/shell/screen.h"
#include "domain/content/quiz.h"
#include "domain/content/quiz_list_item.h"
#include "domain/training/question_result.h"
#include "state/async_value.h"
#include "state/subscription.h"

namespace trainer {

class IconButton;
class QuizStatisticManager;

class ResultDetailScreen : public Screen {
    Q_OBJECT
public:
    ResultDetailScreen(ScreenContext& context, Quiz quiz, QuestionResult questionResult,
                       QWidget* parent = nullptr);

    bool isFavorite() const { return m_isFavorite; }
    void handleFavoriteToggle();
    void showExplanation();

private:
    QWidget* buildQuestion(const Question& question);
    QWidget* buildAnswer(const Answer& answer);
    QWidget* buildUnavailable();
    QWidget* buildBottomBar();
    void showStatistics(const AsyncValue<std::shared_ptr<QuizStatisticManager>>& statistics);
    void refreshFavorite();

    Quiz m_quiz;
    QuestionResult m_result;
    std::optional<Question> m_question;
    QuizListItem m_quizItem;
    std::shared_ptr<QuizStatisticManager> m_statisticManager;
    bool m_isFavorite = false;
    IconButton* m_favoriteButton = nullptr;
    IconButton* m_explanationButton = nullptr;
    Subscription m_statisticsWatch;
};

}  // namespace trainer
