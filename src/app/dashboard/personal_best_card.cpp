#include "dashboard/personal_best_card.h"

#include <QHBoxLayout>
#include <QLabel>

#include "shell/app_theme.h"
#include "shell/localisation.h"
#include "shell/screen_context.h"
#include "state/dashboard_feed_providers.h"
#include "state/state_container.h"
#include "widgets/glyph_label.h"
#include "widgets/layouts.h"
#include "widgets/loading_stack.h"

namespace trainer {
namespace {

struct ScorePart {
    Icon icon;
    QColor color;
    int LeaderboardEntry::*value;
    const char* name;
};

const ScorePart kParts[] = {
    {Icon::Quiz, QColor(0xFF2196F3), &LeaderboardEntry::baseScore, "baseScore"},
    {Icon::Whatshot, QColor(0xFFFF9800), &LeaderboardEntry::streakBonus, "streakBonus"},
    {Icon::Timer, QColor(0xFF4CAF50), &LeaderboardEntry::timeBonus, "timeBonus"},
    {Icon::TrendingUp, QColor(0xFF9C27B0), &LeaderboardEntry::difficultyBonus, "difficultyBonus"},
};

}  // namespace

PersonalBestCard::PersonalBestCard(ScreenContext& context, int quizId, QWidget* parent)
    : TappableCard(true, parent), m_context(context), m_title(new QLabel), m_body(new QWidget) {
    setObjectName("personalBestCard");
    m_title->setProperty(textRole::kProperty, textRole::title);
    new QHBoxLayout(m_body);
    m_body->layout()->setContentsMargins(0, 0, 0, 0);
    m_stack = new LoadingStack(m_body, 20);
    column()->addWidget(m_title);
    column()->addWidget(m_stack);
    context.localisation.retranslateWith(this, [this] {
        m_title->setText(m_context.localisation.tr("dashboard.personalBest"));
        setAccessibleName(m_title->text());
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
    clearLayout(row);
    if (m_entries.empty()) {
        auto* none = new QLabel(m_context.localisation.tr("dashboard.noHighScore"));
        none->setObjectName("noHighScore");
        row->addWidget(none);
        return;
    }
    const LeaderboardEntry& best = m_entries.front();
    int sum = 0;
    for (const ScorePart& part : kParts) {
        auto* glyph = new GlyphLabel(part.icon, 20);
        glyph->setColor(part.color);
        auto* value = new QLabel("+" + QString::number(best.*part.value));
        value->setObjectName(part.name);
        row->addWidget(glyph);
        row->addWidget(value);
        sum += best.*part.value;
    }
    static_cast<QHBoxLayout*>(row)->addStretch();
    auto* total = new QLabel(QString::number(sum));
    total->setObjectName("personalBestSum");
    total->setStyleSheet("font-size: 22px; font-weight: 700;");
    row->addWidget(total);
}

}  // namespace trainer
