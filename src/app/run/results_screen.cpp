/*
 * Shows one recorded run as a summary card and one tappable row per entry of questionsInSession.
 * Tapping a row pushes the detail route with the quiz and that entry's result. All content is
 * rebuilt by rebuild, which runs on each retranslation, each theme change and each score toggle.
 * The expanded state lives in m_scoreDetailsExpanded, so it survives these rebuilds. Keyboard
 * focus is carried across a rebuild by the focused control's object name.
 */
#include "app/run/results_screen.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>
#include <tuple>

#include "app/run/run_result_parts.h"
#include "app/run/run_routes.h"
#include "app/run/run_texts.h"
#include "app/shell/app_theme.h"
#include "app/shell/router.h"
#include "app/widgets/card.h"
#include "app/widgets/divider.h"
#include "app/widgets/glyph_label.h"
#include "app/widgets/icon_button.h"
#include "app/widgets/layouts.h"
#include "app/widgets/push_button.h"
#include "app/widgets/status_colors.h"
#include "app/widgets/theme_follower.h"

namespace trainer {
namespace {

// The rows may hold the button whose press asked for the rebuild: they go once it is over.
void clear(QLayout* layout) {
    // takeAt returns null once the layout is empty, which ends the loop.
    while (QLayoutItem* item = layout->takeAt(0)) {
        if (QWidget* widget = item->widget()) {
            // Hiding takes the old widget out of view and out of focusControl's visible search at
            // once, while deleteLater defers its destruction.
            widget->hide();
            widget->deleteLater();
        }
        // The layout item is deleted now, since the layout no longer holds it.
        delete item;
    }
}

// Correct answers of all the run's questions, not only of the answered ones.
int correctShare(const QuizResult& result) {
    // A run with no questions gives 0 instead of dividing by zero.
    if (result.totalQuestionsInSession < 1) {
        return 0;
    }
    // For example, 7 correct of 12 gives 58.33, which rounds to 58; lround rounds halves away from
    // zero, so 1 of 8 (12.5) gives 13.
    return static_cast<int>(
        std::lround(100.0 * result.correctCount / result.totalQuestionsInSession));
}

}  // namespace

ResultsScreen::ResultsScreen(ScreenContext& context, Quiz quiz, QuizResult result,
                             std::shared_ptr<QuizStatisticManager> statisticManager,
                             std::string source, QWidget* parent)
    : Screen(context, parent),
      m_quiz(std::move(quiz)),
      m_result(std::move(result)),
      m_statisticManager(std::move(statisticManager)),
      m_source(std::move(source)),
      m_contentWidget(new QWidget),
      m_content(new QVBoxLayout) {
    setObjectName("resultsScreen");
    m_header = makeHeader({.showBackButton = true, .actions = {makeHelpButton("quiz-result")}});
    // The layout is created without a parent and attached here before it is configured and filled.
    m_contentWidget->setLayout(m_content);
    m_content->setContentsMargins(16, 16, 16, 16);
    m_content->setSpacing(8);
    auto* layout = flatColumn(this);
    layout->addWidget(m_header);
    layout->addWidget(scrollingArea(m_contentWidget), 1);
    // Every language change rebuilds all the content, because most of the texts are built into the
    // rows.
    translateWith([this] { rebuild(); });
    repaintOnThemeChange(this, [this] { rebuild(); });
}

// The controls are made anew, and the focus goes to the new twin of the one that held it. It
// waits on the page meanwhile: passed on from control to control as they go, it would scroll
// each row into view and end on the back arrow.
void ResultsScreen::rebuild() {
    // Focus is remembered only when it lies inside the content. Focus on the header or elsewhere
    // is left alone.
    const QWidget* focused = QApplication::focusWidget();
    const QString focusedName =
        focused && m_contentWidget->isAncestorOf(focused) ? focused->objectName() : QString();
    if (!focusedName.isEmpty()) {
        setFocus(Qt::OtherFocusReason);
    }
    // The title is set here rather than once, so the translation rebuild also updates it.
    m_header->setTitle(text("results.title"));
    clear(m_content);
    m_content->addWidget(buildSummary());
    const auto& results = m_result.questionsInSession;
    for (std::size_t i = 0; i < results.size(); ++i) {
        // The position is passed on because the row's object name and the route both refer to the
        // result by index.
        m_content->addWidget(buildRow(i, results[i]));
    }
    m_content->addStretch();
    if (!focusedName.isEmpty()) {
        // Row names such as resultRow_3 are unique, so the focus returns to the same question; if
        // no visible control matches, it stays on the page.
        focusControl(focusedName);
    }
}

void ResultsScreen::focusControl(const QString& objectName) {
    // The layout would show the new controls only on its next pass; the focus needs them now.
    for (int i = 0; i < m_content->count(); ++i) {
        if (QWidget* widget = m_content->itemAt(i)->widget()) {
            widget->show();
        }
    }
    // findChildren also finds the old controls still awaiting deleteLater, but clear has hidden
    // them, so the visibility check picks the new twin.
    for (QWidget* control : m_contentWidget->findChildren<QWidget*>(objectName)) {
        if (control->isVisible()) {
            control->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

QWidget* ResultsScreen::buildSummary() {
    auto* card = new Card;
    card->setObjectName("resultSummary");
    // The banner appears only when a pass mark is set; the failed text carries the mark rounded to
    // a whole percent.
    if (m_result.percentageToPass > 0) {
        const QString verdict =
            m_result.passed
                ? text("results.passed")
                : text("results.failed", static_cast<int>(std::lround(m_result.percentageToPass)));
        card->column()->addWidget(makePassBanner(m_result.passed, verdict, 18));
    }
    // The share is of all the run's questions, so the line sets it beside their number.
    auto* correct =
        new QLabel(text("results.correctOfRun", m_result.correctCount, m_result.answeredCount,
                        m_result.totalQuestionsInSession, correctShare(m_result)));
    correct->setObjectName("correctOutOf");
    correct->setWordWrap(true);
    correct->setAlignment(Qt::AlignCenter);
    correct->setProperty(textRole::kProperty, textRole::title);
    auto* time = new QLabel(text("results.completedIn", durationText(m_result.timeNeeded)));
    time->setObjectName("completedIn");
    time->setAlignment(Qt::AlignCenter);
    time->setStyleSheet("font-size: 12px;");
    card->column()->addWidget(correct);
    card->column()->addWidget(time);
    // The divider and score section are left out when the result holds no score.
    if (m_result.quizScore) {
        card->column()->addWidget(makeDivider());
        card->column()->addWidget(buildScore());
    }
    return card;
}

QWidget* ResultsScreen::buildScore() {
    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    auto* toggle = new PushButton(text("results.scoreBreakdown"));
    toggle->setObjectName("scoreBreakdownToggle");
    toggle->setFlat(true);
    // Right-to-left direction puts the expand icon after the text.
    toggle->setLayoutDirection(Qt::RightToLeft);
    toggle->setIcon(makeIcon(m_scoreDetailsExpanded ? Icon::ExpandLess : Icon::ExpandMore,
                             palette().color(QPalette::ButtonText)));
    toggle->setCheckable(true);
    toggle->setChecked(m_scoreDetailsExpanded);
    // The click triggers a rebuild that removes this very button, which is why clear only hides it
    // and defers its deletion.
    connect(toggle, &QPushButton::clicked, this, &ResultsScreen::toggleScoreDetails);
    column->addWidget(toggle);
    // While collapsed, the box holds only the toggle.
    if (!m_scoreDetailsExpanded) {
        return box;
    }
    const QuizScore& score = *m_result.quizScore;
    for (const ScorePart& part : scoreParts(score)) {
        column->addWidget(makeScoreLine(part.objectName, text(part.labelKey), part.points));
    }
    column->addWidget(makeDivider());
    // The total comes from score.total(), shown under the parts and a divider.
    auto* total = new QLabel(QString::number(score.total()));
    total->setObjectName("totalScore");
    total->setAccessibleName(text("results.totalScore"));
    total->setAlignment(Qt::AlignRight);
    total->setStyleSheet("font-size: 28px; font-weight: 700;");
    column->addWidget(total);
    return box;
}

QWidget* ResultsScreen::buildRow(std::size_t index, const QuestionResult& result) {
    auto* row = new TappableCard;
    row->setObjectName("resultRow_" + QString::number(index));
    const bool correct = result.answeredCorrectly;
    auto* mark = new GlyphLabel(correct ? Icon::CheckCircle : Icon::Cancel, 24);
    mark->setColor(correct ? statusColors::correct : statusColors::wrong);
    auto* preview = new QLabel(QString::fromStdString(result.previewText));
    preview->setObjectName("resultPreview");
    preview->setTextFormat(Qt::PlainText);
    preview->setWordWrap(true);
    auto* time =
        new QLabel(text("results.questionTime",
                        decimalText(result.timeForResponse, 1, context().localisation.language())));
    time->setObjectName("resultTime");
    time->setProperty(textRole::kProperty, textRole::muted);
    auto* texts = new QVBoxLayout;
    texts->addWidget(preview);
    texts->addWidget(time);
    auto* line = new QHBoxLayout;
    line->addWidget(mark);
    line->addLayout(texts, 1);
    line->addSpacing(16);
    row->column()->addLayout(line);
    // Every child passes mouse events through to the card, so a click on the label or icon still
    // reaches the card. Only children that exist at this point are covered.
    for (QWidget* child : row->findChildren<QWidget*>()) {
        child->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    row->setAccessibleName(preview->text());
    row->setAccessibleDescription(
        text(correct ? "results.answeredCorrectly" : "results.answeredWrongly"));
    // The index is captured by value, and openDetail checks it again against the results.
    connect(row, &TappableCard::clicked, this, [this, index] { openDetail(index); });
    return row;
}

void ResultsScreen::toggleScoreDetails() {
    m_scoreDetailsExpanded = !m_scoreDetailsExpanded;
    rebuild();
}

void ResultsScreen::openDetail(std::size_t resultIndex) {
    const auto& results = m_result.questionsInSession;
    // An index outside the results is ignored without a message.
    if (resultIndex < results.size()) {
        context().router.push("/result-detail",
                              ResultDetailRouteArgument{m_quiz, results[resultIndex]});
    }
}

}  // namespace trainer
