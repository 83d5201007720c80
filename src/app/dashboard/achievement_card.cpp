/*
 * Shows a quiz's achievement counts in a tappable card wrapped in a LoadingStack. setQuiz stores
 * the quiz, drops the old summary, shows the spinner and defers read to the next event-loop turn.
 * read loads the summary, fills the labels through retranslate and reveals the card. A tap pushes
 * "/achievements" only once a quiz has been set.
 */
#include "app/dashboard/achievement_card.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

#include "app/shell/app_theme.h"
#include "app/shell/localisation.h"
#include "app/shell/router.h"
#include "app/shell/screen_context.h"
#include "app/widgets/glyph_label.h"
#include "app/widgets/loading_stack.h"

namespace trainer {

AchievementCard::AchievementCard(ScreenContext& context, QWidget* parent)
    : QWidget(parent),
      m_context(context),
      m_card(new TappableCard(false)),
      m_title(new QLabel),
      m_unlocked(new QLabel),
      m_points(new QLabel) {
    setObjectName("achievementCard");
    m_title->setProperty(textRole::kProperty, textRole::title);
    m_unlocked->setObjectName("achievementsUnlocked");
    m_points->setObjectName("achievementPoints");
    auto* line = new QHBoxLayout;
    line->addWidget(new GlyphLabel(Icon::EmojiEvents, 22));
    line->addWidget(m_unlocked);
    line->addStretch();
    line->addWidget(new GlyphLabel(Icon::Stars, 22));
    line->addWidget(m_points);
    m_card->column()->addWidget(m_title);
    m_card->column()->addLayout(line);
    connect(m_card, &QPushButton::clicked, this, [this] {
        // Before the first setQuiz there is no quiz, so a tap does nothing.
        if (m_quiz) {
            m_context.router.push("/achievements", *m_quiz);
        }
    });
    // The layout holds the stack, not the card, so the spinner takes the card's place while it
    // loads.
    m_stack = new LoadingStack(m_card, 20);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_stack);
    context.localisation.retranslateWith(this, [this] { retranslate(); });
}

void AchievementCard::setQuiz(const Quiz& quiz) {
    m_quiz = quiz;
    // With no summary, a retranslate that comes before read updates only the title. The old counts
    // stay hidden behind the spinner.
    m_summary.reset();
    m_stack->showLoading();
    // The timer has this card as its context, so Qt drops the call if the card is destroyed first.
    // Two quick setQuiz calls run two reads, and each read uses the latest quiz.
    QTimer::singleShot(0, this, &AchievementCard::read);
}

void AchievementCard::read() {
    if (!m_quiz) {
        return;
    }
    m_summary = readAchievementSummary(m_quiz->id, *m_context.clock);
    retranslate();
    m_stack->showContent();
}

QString AchievementCard::unlockedText() const {
    return m_unlocked->text();
}

QString AchievementCard::pointsText() const {
    return m_points->text();
}

void AchievementCard::retranslate() {
    const Localisation& texts = m_context.localisation;
    m_title->setText(texts.tr("dashboard.achievements"));
    m_card->setAccessibleName(m_title->text());
    // The count labels are written only once a summary exists. The title and the card's accessible
    // name are written on every call.
    if (m_summary) {
        m_unlocked->setText(texts.tr("dashboard.achievementsUnlocked",
                                     static_cast<int>(m_summary->unlocked.size())));
        m_points->setText(texts.tr("achievements.totalPoints", m_summary->totalPoints));
    }
}

}  // namespace trainer
