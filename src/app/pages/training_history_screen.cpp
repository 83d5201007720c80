#include "app/pages/training_history_screen.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <tuple>

#include "app/run/run_routes.h"
#include "app/shell/local_dates.h"
#include "app/shell/router.h"
#include "app/widgets/card.h"
#include "app/widgets/confirm_dialog.h"
#include "app/widgets/glyph_label.h"
#include "app/widgets/icon_button.h"
#include "app/widgets/layouts.h"
#include "app/widgets/loading_stack.h"
#include "app/widgets/session_texts.h"
#include "app/widgets/status_colors.h"
#include "domain/config/app_config.h"
#include "domain/content/quiz_keys.h"
#include "domain/support/log.h"
#include "domain/training/session_manager.h"
#include "state/quiz_statistic_provider.h"
#include "state/state_container.h"

namespace trainer {
namespace {

QString twoDigits(int value) {
    return QString::number(value).rightJustified(2, '0');
}

}  // namespace

TrainingHistoryScreen::TrainingHistoryScreen(ScreenContext& context, Quiz quiz, QWidget* parent)
    : Screen(context, parent),
      m_quiz(std::move(quiz)),
      m_key(quizKey(m_quiz, 0, 0)),
      m_resetButton(new IconButton(Icon::DeleteForever)),
      m_rows(new QVBoxLayout) {
    setObjectName("trainingHistoryScreen");
    m_resetButton->setObjectName("resetHistoryButton");
    connect(m_resetButton, &IconButton::clicked, this, &TrainingHistoryScreen::confirmReset);
    // The desktop shell has no automatic back control: the arrow is the page's own.
    m_header = makeHeader(
        {.showBackButton = true, .actions = {makeHelpButton("training-history"), m_resetButton}});

    auto* list = new QWidget;
    list->setObjectName("sessionList");
    m_rows->setContentsMargins(0, 8, 0, 8);
    m_rows->setSpacing(0);
    list->setLayout(m_rows);
    auto* scroll = scrollingArea(list);
    m_body = new LoadingStack(scroll);
    m_body->setObjectName("historyBody");

    auto* layout = flatColumn(this);
    layout->addWidget(m_header);
    layout->addWidget(m_body, 1);

    translateWith([this] {
        m_header->setTitle(text("trainingHistory.title"));
        m_resetButton->setLabel(text("trainingHistory.resetTooltip"));
        listSessions();
    });
    // Observed while the page is shown, so a run opened from the list has its statistics.
    m_statistics =
        context.state.watch(quizStatisticManagerProvider(m_key),
                            [this](const AsyncValue<std::shared_ptr<QuizStatisticManager>>& state) {
                                m_statisticsState = state;
                            });
}

QString TrainingHistoryScreen::durationText(int seconds) {
    return QString::number(seconds / 3600) + ":" + twoDigits(seconds / 60 % 60) + ":" +
           twoDigits(seconds % 60);
}

void TrainingHistoryScreen::showEvent(QShowEvent* event) {
    Screen::showEvent(event);
    if (!event->spontaneous()) {
        loadSessions();
    }
}

void TrainingHistoryScreen::loadSessions() {
    m_body->showLoading();
    QTimer::singleShot(0, this, [this] {
        const SessionManager sessions(QuizMode::TRAINING, m_quiz.id,
                                      AppConfig::instance().resultsPath(), *context().clock,
                                      *context().monotonicClock);
        m_sessions = sessions.loadSessions();
        std::stable_sort(m_sessions.begin(), m_sessions.end(),
                         [](const QuizResult& a, const QuizResult& b) { return a.date > b.date; });
        listSessions();
        m_body->showContent();
    });
}

void TrainingHistoryScreen::listSessions() {
    clearLayout(m_rows);
    if (m_sessions.empty()) {
        auto* none = new QLabel(text("trainingHistory.noSessions"));
        none->setObjectName("noSessions");
        none->setAlignment(Qt::AlignCenter);
        none->setWordWrap(true);
        m_rows->addStretch();
        m_rows->addWidget(none);
        m_rows->addStretch();
        return;
    }
    for (const QuizResult& session : m_sessions) {
        auto* margins = new QHBoxLayout;
        margins->setContentsMargins(16, 8, 16, 8);
        margins->addWidget(sessionCard(session));
        m_rows->addLayout(margins);
    }
    m_rows->addStretch();
}

QWidget* TrainingHistoryScreen::sessionCard(const QuizResult& session) {
    auto* card = new TappableCard(false);
    card->setObjectName("sessionCard");
    auto* line = new QHBoxLayout;
    auto* passMark = new GlyphLabel(session.passed ? Icon::CheckCircle : Icon::Cancel, 24);
    passMark->setObjectName("passMark");
    passMark->setColor(session.passed ? statusColors::correct : statusColors::wrong);
    auto* modeMark =
        new GlyphLabel(session.mode == QuizMode::EXAM ? Icon::Assignment : Icon::School, 24);
    modeMark->setObjectName("modeMark");
    modeMark->setThemeColor(secondaryColor);
    auto* score = new QLabel(context().localisation.translate(sessionScore(session)));
    score->setObjectName("sessionScore");
    score->setStyleSheet("font-weight: 600;");
    auto* date = new QLabel(formatLocalTime(session.date, "dd.MM.yyyy HH:mm"));
    date->setObjectName("sessionDate");
    auto* texts = new QVBoxLayout;
    texts->addWidget(score);
    texts->addWidget(date);
    auto* duration = new QLabel(durationText(session.timeNeeded));
    duration->setObjectName("sessionDuration");
    line->addWidget(passMark);
    line->addSpacing(8);
    line->addWidget(modeMark);
    line->addSpacing(8);
    line->addLayout(texts, 1);
    line->addWidget(duration);
    card->column()->addLayout(line);
    card->setAccessibleName(score->text() + ", " + date->text());
    connect(card, &TappableCard::clicked, this, [this, session] { openSession(session); });
    return card;
}

void TrainingHistoryScreen::openSession(const QuizResult& session) {
    // The results page needs the statistics; until they are there a tap does nothing.
    if (!m_statisticsState.hasData()) {
        return;
    }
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
        SessionManager(QuizMode::TRAINING, m_quiz.id, AppConfig::instance().resultsPath(),
                       *context().clock, *context().monotonicClock)
            .clearHistory();
    } catch (const std::exception& error) {
        log::debug("TrainingHistoryScreen", "Could not delete the training history", error.what());
        showMessage(text("trainingHistory.resetFailed"));
        loadSessions();
        return;
    }
    returnToDashboard(m_quiz);
}

}  // namespace trainer
