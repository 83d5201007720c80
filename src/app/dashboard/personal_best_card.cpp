/*
 * A card that watches a quiz's leaderboard preview and shows its first entry as a score row, or a
 * no-high-score line when the preview is empty. show keeps the loaded entries in m_entries, and
 * fill rebuilds the body row from them. The retranslate callback also calls fill, so the
 * empty-state text follows the language.
 */
#include "app/dashboard/personal_best_card.h"

#include <QHBoxLayout>
#include <QLabel>

#include "app/shell/app_theme.h"
#include "app/shell/localisation.h"
#include "app/shell/screen_context.h"
#include "app/widgets/layouts.h"
#include "app/widgets/loading_stack.h"
#include "app/widgets/score_parts_row.h"
#include "state/dashboard_feed_providers.h"
#include "state/state_container.h"

namespace trainer {
PersonalBestCard::PersonalBestCard(ScreenContext& context, int quizId, QWidget* parent)
    : TappableCard(true, parent), m_context(context), m_title(new QLabel), m_body(new QWidget) {
    setObjectName("personalBestCard");
    m_title->setProperty(textRole::kProperty, textRole::title);
    // The layout is owned by m_body and reached later through m_body->layout().
    new QHBoxLayout(m_body);
    m_body->layout()->setContentsMargins(0, 0, 0, 0);
    m_stack = new LoadingStack(m_body, 20);
    column()->addWidget(m_title);
    column()->addWidget(m_stack);
    context.localisation.retranslateWith(this, [this] {
        m_title->setText(m_context.localisation.tr("dashboard.personalBest"));
        setAccessibleName(m_title->text());
        // Before the first load m_entries is empty, so this first fill puts the no-high-score line
        // in the body.
        fill();
    });
    m_feed = context.state.watch(
        leaderboardPreviewProvider(quizId),
        [this](const AsyncValue<std::vector<LeaderboardEntry>>& entries) { show(entries); });
}

void PersonalBestCard::show(const AsyncValue<std::vector<LeaderboardEntry>>& entries) {
    showState(*m_stack, entries, m_context.localisation.tr("dashboard.leaderboardLoadError"),
              [this](const std::vector<LeaderboardEntry>& value) {
                  m_entries = value;
                  fill();
              });
}

// Only the best entry is shown, however many the preview holds.
void PersonalBestCard::fill() {
    QLayout* row = m_body->layout();
    // Clearing first keeps rewording or a new load from stacking rows.
    clearLayout(row);
    if (m_entries.empty()) {
        auto* none = new QLabel(m_context.localisation.tr("dashboard.noHighScore"));
        none->setObjectName("noHighScore");
        row->addWidget(none);
        return;
    }
    // front() is shown as the best, so the preview's order decides which score appears.
    row->addWidget(new ScorePartsRow(m_entries.front(), "personalBestSum", 22));
}

}  // namespace trainer
