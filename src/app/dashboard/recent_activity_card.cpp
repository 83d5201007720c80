/*
 * Lists the quiz's recent sessions in a grid, each row holding a pass icon, a mode icon, score and
 * age, and a percent. The provider's async value goes to show, which through showState copies the
 * sessions into m_sessions and calls fillRows. The retranslation callback also calls fillRows, so
 * the rows are rebuilt from the stored sessions in the new language without a new fetch.
 */
#include "app/dashboard/recent_activity_card.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "app/dashboard/time_ago.h"
#include "app/shell/app_theme.h"
#include "app/shell/percent_text.h"
#include "app/shell/screen_context.h"
#include "app/widgets/glyph_label.h"
#include "app/widgets/layouts.h"
#include "app/widgets/loading_stack.h"
#include "app/widgets/session_texts.h"
#include "app/widgets/status_colors.h"
#include "domain/support/clock.h"
#include "state/dashboard_feed_providers.h"
#include "state/state_container.h"

namespace trainer {

RecentActivityCard::RecentActivityCard(ScreenContext& context, int quizId, QWidget* parent)
    : TappableCard(true, parent), m_context(context), m_title(new QLabel), m_rows(new QWidget) {
    setObjectName("recentActivityCard");
    m_title->setProperty(textRole::kProperty, textRole::title);
    // The grid is owned by m_rows and fetched back later through layout(), which fillRows casts to
    // QGridLayout.
    new QGridLayout(m_rows);
    m_rows->layout()->setContentsMargins(0, 0, 0, 0);
    m_stack = new LoadingStack(m_rows, 20);
    column()->addWidget(m_title);
    column()->addWidget(m_stack);
    context.localisation.retranslateWith(this, [this] {
        m_title->setText(m_context.localisation.tr("dashboard.recentActivity"));
        setAccessibleName(m_title->text());
        fillRows();
    });
    m_feed = context.state.watch(
        recentSessionsProvider(quizId),
        [this](const AsyncValue<std::vector<QuizResult>>& sessions) { show(sessions); });
}

void RecentActivityCard::show(const AsyncValue<std::vector<QuizResult>>& sessions) {
    showState(*m_stack, sessions, m_context.localisation.tr("dashboard.sessionsLoadError"),
              [this](const std::vector<QuizResult>& value) {
                  m_sessions = value;
                  fillRows();
              });
}

void RecentActivityCard::fillRows() {
    auto* grid = static_cast<QGridLayout*>(m_rows->layout());
    // The grid is emptied first because fillRows runs on each data update and on each language
    // change.
    clearLayout(grid);
    const Localisation& texts = m_context.localisation;
    // No sessions, including before any data has arrived, gives a single message spanning all four
    // columns.
    if (m_sessions.empty()) {
        auto* none = new QLabel(texts.tr("dashboard.noRecentSessions"));
        none->setObjectName("noRecentSessions");
        grid->addWidget(none, 0, 0, 1, 4);
        return;
    }
    // The clock is read once for all rows, so every age is measured from the same instant.
    const LocalDateTime now = m_context.clock->now();
    int row = 0;
    for (const QuizResult& session : m_sessions) {
        auto* passed = new GlyphLabel(session.passed ? Icon::CheckCircle : Icon::Cancel, 22);
        passed->setColor(session.passed ? statusColors::correct : statusColors::wrong);
        // Exam sessions get the assignment icon; every other mode gets the school icon.
        auto* mode =
            new GlyphLabel(session.mode == QuizMode::EXAM ? Icon::Assignment : Icon::School, 22);
        auto* title = new QLabel(texts.translate(sessionScore(session)));
        title->setObjectName("sessionTitle");
        auto* age = new QLabel(texts.translate(getTimeAgoPhrase(session.date, now)));
        age->setObjectName("sessionAge");
        age->setProperty(textRole::kProperty, textRole::muted);
        auto* percent = new QLabel(percentText(sessionPercent(session), texts));
        percent->setObjectName("sessionPercent");
        auto* textBox = new QWidget;
        auto* textColumn = new QVBoxLayout(textBox);
        textColumn->setContentsMargins(0, 0, 0, 0);
        textColumn->setSpacing(0);
        textColumn->addWidget(title);
        textColumn->addWidget(age);
        grid->addWidget(passed, row, 0);
        grid->addWidget(mode, row, 1);
        grid->addWidget(textBox, row, 2);
        grid->addWidget(percent, row, 3, Qt::AlignRight);
        ++row;
    }
    // Only the text column stretches, so the icons and the percent keep their natural widths.
    grid->setColumnStretch(2, 1);
}

}  // namespace trainer
