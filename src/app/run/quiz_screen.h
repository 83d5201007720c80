#pragma once

// One training or exam run, from its first question to the result dialog: the question and its
// answer cards, submit and Next, review marks and favourites, the countdown of a timed run, the
// drawer of all questions, the exit dialog that aborts the run, and at the end the completion,
// the statistics update and the dialog with the score. A run without questions is refused with
// one line and the way back.

#include <QPointer>
#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "app/run/quiz_run.h"
#include "app/shell/screen.h"
#include "domain/support/clock.h"

class QLabel;
class QPushButton;
class QTimer;
class QVBoxLayout;

namespace trainer {

class AnswerCard;
class AnswerHistoryMark;
class ConfirmDialog;
class IconButton;
class QuizNavigationDrawer;

class QuizScreen : public Screen {
    Q_OBJECT
public:
    QuizScreen(ScreenContext& context, RunSetup setup, QWidget* parent = nullptr);

    // None when the run was refused.
    const QuizRun* run() const { return m_run.get(); }
    int remainingSeconds() const { return m_remainingSeconds; }
    bool isCountdownRunning() const;

    void handleAnswerSelection(int answerId);
    void handleSubmit();
    void handleNext();
    void handleMarkForReview();
    void handleFavoriteToggle();
    // Feedback on the shown question.
    void handleFeedback();
    void showExplanation();
    void openDrawer();
    void jumpTo(std::size_t index);
    // The back arrow: asks whether to abort the run.
    void askToLeave();
    void handleSessionEnd(StopCondition condition);
    // One step of the countdown; the time left is measured on the monotonic clock.
    void tick();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildRefusal();
    void buildRun();
    QWidget* buildBottomBar();
    void follow(RunStep step);
    void leaveForTheStartScreen();
    void showQuestion();
    void keepFocusOnPage(bool answersHadFocus);
    void fitAnswers();
    void refresh();
    void refreshBottomBar();
    void refreshCountdown();
    void retranslate();
    void showResultDialog();
    void showEndFailure();

    std::shared_ptr<QuizRun> m_run;
    std::optional<std::size_t> m_laidOutShows;
    std::vector<AnswerCard*> m_cards;
    qreal m_answerFontSize = 24;

    QTimer* m_countdown = nullptr;
    MonotonicClock::TimePoint m_countdownStart{};
    int m_remainingSeconds = 0;

    CustomAppBar* m_header = nullptr;
    AnswerHistoryMark* m_historyMark = nullptr;
    QLabel* m_countdownLabel = nullptr;
    IconButton* m_drawerButton = nullptr;
    QWidget* m_questionCard = nullptr;
    QLabel* m_questionText = nullptr;
    QVBoxLayout* m_cardColumn = nullptr;
    IconButton* m_feedbackButton = nullptr;
    IconButton* m_flagButton = nullptr;
    QWidget* m_leftSpace = nullptr;
    QLabel* m_status = nullptr;
    IconButton* m_favoriteButton = nullptr;
    IconButton* m_explanationButton = nullptr;
    IconButton* m_submitButton = nullptr;
    IconButton* m_nextButton = nullptr;
    QWidget* m_rightSpace = nullptr;
    QPushButton* m_endFailedButton = nullptr;
    QuizNavigationDrawer* m_drawer = nullptr;
    // Open while the learner is asked whether to leave; an end of the run closes it.
    QPointer<ConfirmDialog> m_exitDialog;
};

}  // namespace trainer
