/*
 * Holds one square button per question of the run: open rebuilds them, labelButtons names them and
 * paint colours them. Buttons are found again by object name, so buttonAt only reaches the grid
 * built by the last open. open keeps a pointer to the run so that a theme change while the drawer
 * is open can repaint it, which means the run must outlive the open drawer. setTexts can come
 * before or after open, since it relabels whatever buttons exist.
 */
#include "app/run/quiz_navigation_drawer.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "app/run/quiz_run.h"
#include "app/run/run_colors.h"
#include "app/shell/app_theme.h"
#include "app/widgets/divider.h"
#include "app/widgets/layouts.h"
#include "app/widgets/push_button.h"
#include "app/widgets/status_colors.h"
#include "app/widgets/theme_follower.h"

namespace trainer {
namespace {

constexpr int kSpacing = 8;
constexpr int kButtonSize = 48;

QColor withAlpha(QColor colour, qreal alpha) {
    // Works on a copy, so the theme's colour is left as it is.
    colour.setAlphaF(static_cast<float>(alpha));
    return colour;
}

QString buttonObjectName(std::size_t index) {
    // Names count from 1: index 0 is "drawerQuestion_1".
    return "drawerQuestion_" + QString::number(index + 1);
}

}  // namespace

QuizNavigationDrawer::QuizNavigationDrawer(QWidget* page, std::function<void(std::size_t)> onJump)
    : OverlayPanel(page, Side::right, kWidth),
      m_onJump(std::move(onJump)),
      m_title(new QLabel),
      m_grid(new QGridLayout) {
    setObjectName("quizNavigationDrawer");
    panel()->setObjectName("quizNavigationDrawerPanel");
    m_title->setObjectName("quizNavigationDrawerTitle");
    m_title->setProperty(textRole::kProperty, textRole::title);

    auto* buttons = new QWidget;
    m_grid->setSpacing(kSpacing);
    m_grid->setContentsMargins(0, 0, 0, 0);
    auto* gridColumn = new QVBoxLayout(buttons);
    gridColumn->setContentsMargins(16, 8, 16, 16);
    // Adding the grid here gives it and its buttons their owner.
    gridColumn->addLayout(m_grid);
    gridColumn->addStretch();

    auto* column = new QVBoxLayout(panel());
    column->setContentsMargins(0, 16, 0, 0);
    column->setSpacing(8);
    column->addWidget(m_title);
    column->addWidget(makeDivider());
    // The scrolling area takes all the height left under the title and divider.
    column->addWidget(scrollingArea(buttons), 1);
    m_title->setContentsMargins(16, 0, 16, 0);

    // The buttons carry the theme's colours.
    repaintOnThemeChange(this, [this] {
        // A closed drawer is skipped; the next open paints it with the theme as it is then.
        if (isOpen()) {
            paint();
        }
    });
}

void QuizNavigationDrawer::setTexts(const QString& title, const QString& questionWord) {
    m_title->setText(title);
    panel()->setAccessibleName(title);
    m_questionWord = questionWord;
    labelButtons();
}

QString QuizNavigationDrawer::buttonLabel(const QuizRun& run, std::size_t index) {
    // Example: the third question is labelled "3" in an exam, but with its question id, such as
    // "117", in training.
    return run.isExam() ? QString::number(index + 1) : QString::number(run.questionIds().at(index));
}

QColor QuizNavigationDrawer::buttonColor(const QuizRun& run, std::size_t index,
                                         const ThemeData& theme) {
    const int id = run.questionIds().at(index);
    // Checked in this order: the current question wins over a review mark and a review mark over a
    // result; an exam then shows only that a question has a result, while training shows correct
    // or wrong.
    if (index == run.currentIndex()) {
        return withAlpha(theme.colors.primary, 0.3);
    }
    if (run.isExam() && run.isMarkedForReview(id)) {
        return withAlpha(runColors::orange, 0.7);
    }
    const QuestionResult* result = run.resultOf(id);
    if (!result) {
        return surfaceVariant(theme);
    }
    if (run.isExam()) {
        return primaryContainer(theme);
    }
    return withAlpha(result->answeredCorrectly ? statusColors::correct : statusColors::wrong, 0.7);
}

void QuizNavigationDrawer::open(const QuizRun& run) {
    m_shown = &run;
    // Drops the buttons of the previous opening, so the grid matches the run as it is now.
    while (QLayoutItem* item = m_grid->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (std::size_t index = 0; index < run.questionIds().size(); ++index) {
        auto* button = new PushButton(buttonLabel(run, index));
        button->setObjectName(buttonObjectName(index));
        button->setFixedSize(kButtonSize, kButtonSize);
        connect(button, &QPushButton::clicked, this, [this, index] {
            close();
            // The jump rebuilds the page: run it once the click is over.
            QTimer::singleShot(0, this, [this, index] { m_onJump(index); });
        });
        // With five columns, index 7 lands in row 1, column 2.
        const int row = static_cast<int>(index) / kColumns;
        const int column = static_cast<int>(index) % kColumns;
        m_grid->addWidget(button, row, column);
    }
    labelButtons();
    paint();
    showPanel();
    // Focus is set only after the panel is shown, since hidden buttons cannot take it.
    if (QPushButton* current = buttonAt(run.currentIndex())) {
        current->setFocus();
    }
}

void QuizNavigationDrawer::paint() {
    if (!m_shown) {
        return;
    }
    const QuizRun& run = *m_shown;
    const ThemeData& theme = AppTheme::current();
    // The panel's background follows the theme's surface colour.
    panel()->setStyleSheet(QStringLiteral("QWidget#quizNavigationDrawerPanel { background: %1; }")
                               .arg(theme.colors.surface.name()));
    for (std::size_t index = 0; index < run.questionIds().size(); ++index) {
        QPushButton* button = buttonAt(index);
        if (!button) {
            continue;
        }
        // HexArgb keeps the alpha that buttonColor set; only the current question's label is bold,
        // and focus draws a border in the primary colour.
        button->setStyleSheet(
            QStringLiteral("QPushButton { background: %1; color: %2; border: none;"
                           " border-radius: 8px; font-weight: %3; }"
                           "QPushButton:focus { border: 2px solid %4; }")
                .arg(buttonColor(run, index, theme).name(QColor::HexArgb),
                     theme.colors.onSurface.name(), index == run.currentIndex() ? "700" : "400",
                     theme.colors.primary.name()));
    }
}

void QuizNavigationDrawer::labelButtons() {
    for (int i = 0; i < m_grid->count(); ++i) {
        if (auto* button = qobject_cast<QPushButton*>(m_grid->itemAt(i)->widget())) {
            // Example: the word "Question" and the label "3" give "Question 3" as tooltip and
            // accessible name.
            const QString label = m_questionWord + " " + button->text();
            button->setToolTip(label);
            button->setAccessibleName(label);
        }
    }
}

QPushButton* QuizNavigationDrawer::buttonAt(std::size_t index) const {
    // Searches the panel's children by name, so it returns null before the first open or for an
    // index past the last button.
    return panel()->findChild<QPushButton*>(buttonObjectName(index));
}

}  // namespace trainer
