/*
 * Builds the statistics page of one quiz: a header with reload, help and reset buttons above a
 * loading stack that holds a scrolling column of cards. The constructor watches the quiz's
 * statistics manager entry, keyed by quizKey(quiz, 0, 0), and every state that watch delivers goes
 * through show. show keeps the state, enables reset only when it holds data and lets showState
 * choose between spinner, error text and the cards. Reload invalidates that entry so that a fresh
 * state comes back through the same watch. Reset asks for confirmation, resets through the
 * manager, refreshes the statistics for the whole quiz and leaves for the dashboard.
 */
#include "app/pages/statistics_screen.h"

#include <QLabel>
#include <QScrollArea>
#include <QShortcut>
#include <QVBoxLayout>

#include "app/shell/app_theme.h"
#include "app/shell/router.h"
#include "app/widgets/confirm_dialog.h"
#include "app/widgets/icon_button.h"
#include "app/widgets/layouts.h"
#include "app/widgets/loading_stack.h"
#include "domain/content/quiz_keys.h"
#include "domain/support/file_error.h"
#include "domain/support/log.h"
#include "domain/training/quiz_statistic_manager.h"
#include "state/quiz_statistic_provider.h"
#include "state/state_container.h"

namespace trainer {
namespace {

constexpr int kSpace = 16;

}  // namespace

// m_key is built from *m_quiz in the initialiser list, which works because m_quiz is declared
// before m_key in the class.
StatisticsScreen::StatisticsScreen(ScreenContext& context, std::shared_ptr<const Quiz> quiz,
                                   QWidget* parent)
    : Screen(context, parent),
      m_quiz(std::move(quiz)),
      m_key(quizKey(*m_quiz, 0, 0)),
      m_reloadButton(new IconButton(Icon::Refresh)),
      m_resetButton(new IconButton(Icon::DeleteForever)),
      m_cards(new QVBoxLayout) {
    setObjectName("statisticsScreen");
    m_reloadButton->setObjectName("reloadStatisticsButton");
    m_resetButton->setObjectName("resetStatisticsButton");
    // Stays disabled until show receives a state that has data, so a reset never starts without a
    // loaded manager.
    m_resetButton->setEnabled(false);
    connect(m_reloadButton, &IconButton::clicked, this, &StatisticsScreen::reload);
    connect(m_resetButton, &IconButton::clicked, this, &StatisticsScreen::showResetConfirmation);
    // A desktop has no pull-down gesture: F5 and the header's button reload the page.
    auto* reloadKey = new QShortcut(QKeySequence::Refresh, this);
    connect(reloadKey, &QShortcut::activated, this, &StatisticsScreen::reload);
    // The back arrow goes straight to the dashboard of this quiz, not to whatever page came
    // before.
    m_header = makeHeader({.showBackButton = true,
                           .actions = {m_reloadButton, makeHelpButton("statistics"), m_resetButton},
                           .onBackPressed = [this] { returnToDashboard(*m_quiz); }});

    auto* cards = new QWidget;
    cards->setObjectName("statisticsCards");
    m_cards->setContentsMargins(kSpace, kSpace, kSpace, kSpace);
    m_cards->setSpacing(kSpace);
    cards->setLayout(m_cards);
    auto* scroll = scrollingArea(cards);
    scroll->setObjectName("statisticsScroll");
    // The loading stack owns the scroll area and switches between it, a spinner and an error with
    // a retry.
    m_body = new LoadingStack(scroll);
    m_body->setObjectName("statisticsBody");

    auto* layout = flatColumn(this);
    layout->addWidget(m_header);
    layout->addWidget(m_body, 1);

    // retranslate ends by showing m_state again, so a language change also rebuilds the cards with
    // the new texts.
    translateWith([this] { retranslate(); });
    // The subscription is kept in m_statistics; every state of the manager entry is handed to
    // show.
    m_statistics = context.state.watch(quizStatisticManagerProvider(m_key),
                                       [this](const ManagerState& state) { show(state); });
}

void StatisticsScreen::reload() {
    // Only drops the entry; the reloaded state arrives later through the watch set up in the
    // constructor.
    context().state.invalidate(quizStatisticManagerProvider(m_key));
}

void StatisticsScreen::retranslate() {
    m_header->setTitle(text("statistics.title"));
    m_reloadButton->setLabel(text("statistics.reload"));
    m_resetButton->setLabel(text("statistics.resetTooltip"));
    // The retry of the error view runs the same path as the reload button and F5.
    m_body->setRetry(text("common.retry"), [this] { reload(); });
    show(m_state);
}

void StatisticsScreen::show(const ManagerState& state) {
    // Kept so that retranslate can redraw and reset can reach the manager without waiting for
    // another state.
    m_state = state;
    m_resetButton->setEnabled(state.hasData());
    if (state.hasError()) {
        log::debug("StatisticsScreen", "Error loading statistics", state.errorMessage());
    }
    // The error prefix is translated here, and the cards are only built when showState reports
    // data.
    showState(*m_body, state, text("statistics.errorLoading") + ": ",
              [this](const std::shared_ptr<QuizStatisticManager>&) { showCards(); });
}

void StatisticsScreen::showCards() {
    // Cleared first so that each new state replaces the cards instead of adding a second set.
    clearLayout(m_cards);
    // Safe to dereference here only because showCards is reached solely through showState's data
    // callback.
    QuizStatisticManager& statistics = *m_state.value();
    m_cards->addWidget(buildQuestionStatusDistribution(statistics));
    m_cards->addWidget(buildCategoryPerformance(statistics));
    m_cards->addWidget(buildLearningProgress(statistics));
    m_cards->addWidget(buildTrainingInsightsCard(statistics));
    m_cards->addWidget(buildExamInsightsCard(statistics));
    // The stretch keeps the cards packed at the top when they are shorter than the view.
    m_cards->addStretch();
}

InsightWording StatisticsScreen::wording() const {
    const Localisation& texts = context().localisation;
    // The lambda holds a reference to the context's localisation, so the wording must not outlive
    // that object.
    return {[&texts](const Phrase& phrase) { return texts.translate(phrase); }, texts.locale()};
}

void StatisticsScreen::showResetConfirmation() {
    askToConfirm({.title = text("statistics.resetDialog.title"),
                  .text = text("statistics.resetDialog.content"),
                  .cancel = text("common.cancel"),
                  .confirm = text("common.reset"),
                  .destructive = true},
                 [this] { reset(); });
}

void StatisticsScreen::reset() {
    // Mirrors the disabled reset button: without a loaded manager there is nothing to reset.
    if (!m_state.hasData()) {
        showMessage(text("statistics.errorResetting"));
        return;
    }
    const char* done = "statistics.reset";
    try {
        // NotDurableError is tested before the general std::exception clause, so a reset that
        // reached the file is reported as done.
        m_state.value()->resetStatistics();
    } catch (const NotDurableError& error) {
        // The file holds the reset: the page goes on as after one that succeeded.
        log::debug("StatisticsScreen", "The reset may not be stored durably", error.what());
        done = "statistics.resetNotDurable";
    } catch (const std::exception& error) {
        log::debug("StatisticsScreen", "Error resetting statistics", error.what());
        // A failed reset shows the error's own text and stays on the page with the old statistics,
        // without refreshing anything.
        showMessage(text("statistics.resetFailed", QString::fromUtf8(error.what())));
        return;
    }
    showMessage(text(done));
    // Every screen of the quiz reads the fresh statistics, not only this page's entry.
    refreshQuizStatistics(context().state, m_quiz->id);
    // Reached after a full or a not-durable reset, each of which has already shown its message.
    returnToDashboard(*m_quiz);
}

}  // namespace trainer
