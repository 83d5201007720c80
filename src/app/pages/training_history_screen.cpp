/*
 * Lists the stored training sessions of one quiz as cards from a SessionListModel, newest first.
 * The list is read again each time the program shows the page, at the next event-loop turn, so the
 * spinner can appear first. The page also watches the quiz's statistics manager entry, because
 * opening a session pushes the results route with that manager. The reset button confirms, clears
 * the history through a SessionManager and returns to the dashboard, except when the clearing
 * fails.
 */
#include "app/pages/training_history_screen.h"

#include <QLabel>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <tuple>

#include "app/pages/session_card_delegate.h"
#include "app/pages/session_list_model.h"
#include "app/run/run_routes.h"
#include "app/shell/router.h"
#include "app/widgets/card_list.h"
#include "app/widgets/confirm_dialog.h"
#include "app/widgets/icon_button.h"
#include "app/widgets/layouts.h"
#include "app/widgets/loading_stack.h"
#include "app/widgets/session_texts.h"
#include "domain/config/app_config.h"
#include "domain/content/quiz_keys.h"
#include "domain/support/file_error.h"
#include "domain/support/log.h"
#include "domain/training/session_manager.h"
#include "state/quiz_statistic_provider.h"
#include "state/state_container.h"

namespace trainer {
namespace {

QString twoDigits(int value) {
    // Example: 5 becomes "05"; values of two or more digits stay as they are.
    return QString::number(value).rightJustified(2, '0');
}

}  // namespace

TrainingHistoryScreen::TrainingHistoryScreen(ScreenContext& context, Quiz quiz, QWidget* parent)
    : Screen(context, parent),
      m_quiz(std::move(quiz)),
      m_key(quizKey(m_quiz, 0, 0)),
      m_resetButton(new IconButton(Icon::DeleteForever)),
      m_sessions(new SessionListModel(
          [this](const QuizResult& session) {
              // Each card's score text is the translated phrase from sessionScore, so a change of
              // language only needs the model to retranslate.
              return this->context().localisation.translate(sessionScore(session));
          },
          this)),
      m_list(new CardList(new SessionCardDelegate, true)),
      m_none(new QLabel) {
    setObjectName("trainingHistoryScreen");
    m_resetButton->setObjectName("resetHistoryButton");
    connect(m_resetButton, &IconButton::clicked, this, &TrainingHistoryScreen::confirmReset);
    // The desktop shell has no automatic back control: the arrow is the page's own.
    m_header = makeHeader(
        {.showBackButton = true, .actions = {makeHelpButton("training-history"), m_resetButton}});

    m_list->setObjectName("sessionList");
    m_list->setModel(m_sessions);
    // The activated row is turned back into its record through the model before the session is
    // opened.
    connect(m_list, &CardList::rowActivated, this,
            [this](const QModelIndex& index) { openSession(m_sessions->recordAt(index.row())); });
    m_none->setObjectName("noSessions");
    m_none->setAlignment(Qt::AlignCenter);
    m_none->setWordWrap(true);
    // Both the list and the empty message sit in one column; loadSessions shows exactly one of
    // them.
    m_body = new LoadingStack(stretchedColumn({m_list, m_none}));
    m_body->setObjectName("historyBody");

    auto* layout = flatColumn(this);
    layout->addWidget(m_header);
    layout->addWidget(m_body, 1);

    translateWith([this] {
        m_header->setTitle(text("trainingHistory.title"));
        m_resetButton->setLabel(text("trainingHistory.resetTooltip"));
        m_none->setText(text("trainingHistory.noSessions"));
        // Asks the model for the new score texts, since they come from the localisation.
        m_sessions->retranslate();
    });
    // Observed while the page is shown, so a run opened from the list has its statistics.
    m_statistics =
        context.state.watch(quizStatisticManagerProvider(m_key),
                            [this](const AsyncValue<std::shared_ptr<QuizStatisticManager>>& state) {
                                // Only stored; openSession reads it when a card is activated.
                                m_statisticsState = state;
                            });
}

QString TrainingHistoryScreen::durationText(int seconds) {
    // Example: 3725 s gives 1, (3725 / 60) % 60 = 2 and 3725 % 60 = 5, read as "1:02:05".
    return QString::number(seconds / 3600) + ":" + twoDigits(seconds / 60 % 60) + ":" +
           twoDigits(seconds % 60);
}

void TrainingHistoryScreen::showEvent(QShowEvent* event) {
    Screen::showEvent(event);
    // A spontaneous show comes from the window system, such as a window restored from the taskbar,
    // and does not read the file again.
    if (!event->spontaneous()) {
        loadSessions();
    }
}

void TrainingHistoryScreen::loadSessions() {
    m_body->showLoading();
    // With this page as context, the queued read is dropped if the page is destroyed before it
    // runs.
    QTimer::singleShot(0, this, [this] {
        const SessionManager sessions(QuizMode::TRAINING, m_quiz.id,
                                      AppConfig::instance().resultsPath(), *context().clock,
                                      *context().monotonicClock);
        std::vector<QuizResult> stored = sessions.loadSessions();
        // Newest first by date; the stable sort keeps the file's order among sessions with equal
        // dates.
        std::stable_sort(stored.begin(), stored.end(),
                         [](const QuizResult& a, const QuizResult& b) { return a.date > b.date; });
        m_sessions->setRecords(std::move(stored));
        // Visibility follows the row count, so an empty history shows only the no-sessions text.
        m_list->setVisible(m_sessions->rowCount() > 0);
        m_none->setVisible(m_sessions->rowCount() == 0);
        m_body->showContent();
    });
}

void TrainingHistoryScreen::openSession(const QuizResult& session) {
    // The results page needs the statistics; until they are there a tap does nothing.
    if (!m_statisticsState.hasData()) {
        return;
    }
    // The route gets a copy of the quiz, the chosen session, the loaded manager and "history" as
    // the origin.
    context().router.push(
        "/quiz-result",
        ResultsRouteArgument{m_quiz, session, m_statisticsState.value(), "history"});
}

void TrainingHistoryScreen::confirmReset() {
    askToConfirm({.title = text("trainingHistory.resetDialog.title"),
                  .text = text("trainingHistory.resetDialog.content"),
                  .cancel = text("trainingHistory.resetDialog.cancel"),
                  .confirm = text("trainingHistory.resetDialog.confirm"),
                  .destructive = true},
                 [this] { reset(); });
}

void TrainingHistoryScreen::reset() {
    try {
        // A SessionManager is made for this call only, with the same mode, quiz, path and clocks
        // that loadSessions uses.
        SessionManager(QuizMode::TRAINING, m_quiz.id, AppConfig::instance().resultsPath(),
                       *context().clock, *context().monotonicClock)
            .clearHistory();
    } catch (const NotDurableError& error) {
        // The file is gone: the page goes on as after a deletion that succeeded.
        log::debug("TrainingHistoryScreen", "The deletion may not be stored durably", error.what());
        // After this message the code goes past the catch clauses and returns to the dashboard, as
        // a full deletion does.
        showMessage(text("trainingHistory.resetNotDurable"));
    } catch (const std::exception& error) {
        log::debug("TrainingHistoryScreen", "Could not delete the training history", error.what());
        showMessage(text("trainingHistory.resetFailed"));
        // After a failure the list is read again so that it shows whatever the file still holds,
        // and the page stays open.
        loadSessions();
        return;
    }
    returnToDashboard(m_quiz);
}

}  // namespace trainer
