/*
 * Builds the achievements page as a two-page stack. Page 0 is a centred spinner, and page 1 holds
 * the header, a points summary card and a scrolling list of achievement cards. initAchievements
 * runs through translateWith; it shows the spinner, then at the next event-loop turn reads the
 * summary and calls showSummary, which rebuilds every row. After a confirmation, reset deletes the
 * achievements and returns to the dashboard, or it reports the failure and stays on the page.
 */
#include "app/dashboard/achievements_screen.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "app/shell/app_theme.h"
#include "app/shell/utf8_text.h"
#include "app/widgets/card.h"
#include "app/widgets/confirm_dialog.h"
#include "app/widgets/glyph_label.h"
#include "app/widgets/icon_button.h"
#include "app/widgets/layouts.h"
#include "app/widgets/progress_spinner.h"
#include "domain/achievements/achievement_data.h"
#include "domain/achievements/achievement_manager.h"
#include "domain/config/app_config.h"
#include "domain/support/file_error.h"
#include "domain/support/log.h"

namespace trainer {
namespace {

// The badge reads "+" and the points. Unlocked badges take the theme's primary colour and locked
// ones a fixed fill, set through the badge's own style sheet.
QLabel* pointsBadge(int points, bool unlocked) {
    auto* badge = new QLabel("+" + QString::number(points));
    badge->setObjectName("pointsBadge");
    const QColor fill = unlocked ? AppTheme::current().colors.primary : QColor(0xFF9E9E9E);
    badge->setStyleSheet(QStringLiteral("background: %1; color: white; font-weight: 700;"
                                        " border-radius: 12px; padding: 4px 8px;")
                             .arg(fill.name()));
    return badge;
}

}  // namespace

AchievementsScreen::AchievementsScreen(ScreenContext& context, Quiz quiz, QWidget* parent)
    : Screen(context, parent),
      m_quiz(std::move(quiz)),
      m_pages(new QStackedWidget),
      m_resetButton(new IconButton(Icon::DeleteForever)),
      m_total(new QLabel),
      m_rows(new QVBoxLayout) {
    setObjectName("achievementsScreen");
    m_resetButton->setObjectName("resetAchievementsButton");
    connect(m_resetButton, &IconButton::clicked, this, &AchievementsScreen::confirmReset);
    m_header = makeHeader(
        {.showBackButton = true, .actions = {makeHelpButton("achievements"), m_resetButton}});

    // The pending page has no header, so the page shows only the spinner while it reads.
    auto* pending = new QWidget;
    auto* pendingLayout = new QVBoxLayout(pending);
    pendingLayout->addWidget(new ProgressSpinner, 0, Qt::AlignCenter);

    auto* summary = new Card;
    summary->setObjectName("achievementsSummary");
    auto* totalLine = new QHBoxLayout;
    auto* stars = new GlyphLabel(Icon::Stars, 32);
    stars->setThemeColor(primaryColor);
    m_total->setObjectName("achievementsTotal");
    m_total->setProperty(textRole::kProperty, textRole::title);
    totalLine->addStretch();
    totalLine->addWidget(stars);
    totalLine->addSpacing(8);
    totalLine->addWidget(m_total);
    totalLine->addStretch();
    summary->column()->addLayout(totalLine);

    auto* list = new QWidget;
    m_rows->setContentsMargins(8, 8, 8, 8);
    list->setLayout(m_rows);
    auto* scroll = scrollingArea(list);

    auto* loaded = new QWidget;
    auto* loadedLayout = new QVBoxLayout(loaded);
    loadedLayout->setContentsMargins(0, 0, 0, 0);
    loadedLayout->addWidget(m_header);
    auto* summaryBox = new QVBoxLayout;
    summaryBox->setContentsMargins(16, 16, 16, 0);
    summaryBox->addWidget(summary);
    loadedLayout->addLayout(summaryBox);
    loadedLayout->addWidget(scroll, 1);

    // The order of insertion fixes the indices that setCurrentIndex uses: 0 is the spinner and 1
    // is the loaded page.
    m_pages->addWidget(pending);
    m_pages->addWidget(loaded);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pages);

    // A change of language reads the achievements again and shows them in the new language.
    translateWith([this] { initAchievements(); });
}

void AchievementsScreen::initAchievements() {
    // showSummary dereferences m_summary. It is called only from the lambda below, after the
    // assignment.
    m_summary.reset();
    m_pages->setCurrentIndex(0);
    // The screen is the timer's context, so the read is skipped if the screen is destroyed before
    // the next turn.
    QTimer::singleShot(0, this, [this] {
        m_summary = readAchievementSummary(m_quiz.id, *context().clock);
        showSummary();
    });
}

void AchievementsScreen::showSummary() {
    // The header texts are set here rather than in the constructor, so each language change writes
    // them again.
    m_header->setTitle(text("achievements.title"));
    m_resetButton->setLabel(text("achievements.resetTooltip"));
    m_total->setText(text("achievements.totalPoints", m_summary->totalPoints));
    // The old rows are removed before one card is made for each entry of achievementsList, locked
    // or unlocked, in the list's order.
    clearLayout(m_rows);
    for (const AchievementData& row : achievementsList) {
        const bool unlocked = m_summary->isUnlocked(row.type);
        auto* card = new Card;
        card->setObjectName(unlocked ? "unlockedAchievement" : "lockedAchievement");
        auto* line = new QHBoxLayout;
        auto* icon = new GlyphLabel(row.icon, 32);
        if (unlocked) {
            icon->setThemeColor(primaryColor);
        } else {
            icon->setThemeColor(disabledColor);
        }
        // The titles and descriptions are localisation keys. They are converted from UTF-8 and
        // then looked up in the current language.
        auto* title = new QLabel(text(utf8Text(row.titleKey)));
        title->setObjectName("achievementTitle");
        auto* description = new QLabel(text(utf8Text(row.descriptionKey)));
        description->setObjectName("achievementDescription");
        description->setWordWrap(true);
        // Locked rows get the muted text role and the disabled icon colour, and they keep their
        // points badge.
        if (!unlocked) {
            title->setProperty(textRole::kProperty, textRole::muted);
            description->setProperty(textRole::kProperty, textRole::muted);
        }
        auto* texts = new QVBoxLayout;
        texts->addWidget(title);
        texts->addWidget(description);
        line->addWidget(icon);
        line->addLayout(texts, 1);
        line->addWidget(pointsBadge(row.points, unlocked));
        card->column()->addLayout(line);
        card->setAccessibleName(title->text());
        m_rows->addWidget(card);
    }
    // The trailing stretch keeps the cards packed at the top of the scroll area.
    m_rows->addStretch();
    m_pages->setCurrentIndex(1);
}

void AchievementsScreen::confirmReset() {
    askToConfirm({.title = text("achievements.resetDialog.title"),
                  .text = text("achievements.resetDialog.content"),
                  .cancel = text("common.cancel"),
                  .confirm = text("common.reset"),
                  .destructive = true},
                 [this] { reset(); });
}

void AchievementsScreen::reset() {
    // The message key becomes the not-durable variant when the reset throws NotDurableError.
    // Either way, the screen still shows the message and returns to the dashboard.
    const char* done = "achievements.reset";
    try {
        AchievementManager(m_quiz.id, AppConfig::instance().resultsPath(), *context().clock)
            .resetAchievements();
    } catch (const NotDurableError& error) {
        // The file is gone: the page goes on as after a reset that succeeded.
        log::debug("AchievementsScreen", "The reset may not be stored durably", error.what());
        done = "achievements.resetNotDurable";
    } catch (const std::exception& error) {
        log::debug("AchievementsScreen", "Could not reset the achievements", error.what());
        showMessage(text("achievements.resetFailed"));
        return;
    }
    showMessage(text(done));
    returnToDashboard(m_quiz);
}

}  // namespace trainer
