#pragma once

// Every stored run of one quiz, newest first, with pass or fail, mode, correct answers, date and
// duration, as cards painted in a list view (only the cards in sight cost anything); a run opens
// its results, and the whole history can be deleted after a confirmation.

#include <memory>

#include "app/shell/screen.h"
#include "domain/content/quiz.h"
#include "domain/content/quiz_list_item.h"
#include "domain/training/quiz_result.h"
#include "state/async_value.h"
#include "state/subscription.h"

class QLabel;

namespace trainer {

class CardList;
class IconButton;
class LoadingStack;
class QuizStatisticManager;
class SessionListModel;

class TrainingHistoryScreen : public Screen {
    Q_OBJECT
public:
    TrainingHistoryScreen(ScreenContext& context, Quiz quiz, QWidget* parent = nullptr);

    // Reads the sessions file (at the next turn, so the spinner shows) and lists its runs.
    void loadSessions();
    void confirmReset();

    // Hours, then minutes and seconds of two digits: 90 s reads "0:01:30".
    static QString durationText(int seconds);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void openSession(const QuizResult& session);
    void reset();

    Quiz m_quiz;
    QuizListItem m_key;
    AsyncValue<std::shared_ptr<QuizStatisticManager>> m_statisticsState;
    CustomAppBar* m_header;
    IconButton* m_resetButton;
    LoadingStack* m_body;
    SessionListModel* m_sessions;  // newest first
    CardList* m_list;
    QLabel* m_none;
    Subscription m_statistics;
};

}  // namespace trainer
