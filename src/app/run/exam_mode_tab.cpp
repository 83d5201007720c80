/*
 * Shows a quiz's exam facts (time, pass rate, question count) and its categories with their exam
 * question counts, in a scrolling column above a bottom panel holding the start button. The
 * constructor builds every widget once; retranslate fills in all language-dependent text, so those
 * labels stay empty until it is called, while the question count and category names are set when
 * built. setStarting switches the button's loading state while a start is under way.
 */
#include "app/run/exam_mode_tab.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "app/run/run_layout.h"
#include "app/run/run_texts.h"
#include "app/shell/app_theme.h"
#include "app/shell/localisation.h"
#include "app/shell/percent_text.h"
#include "app/widgets/card.h"
#include "app/widgets/divider.h"
#include "app/widgets/glyph_label.h"
#include "app/widgets/layouts.h"
#include "app/widgets/primary_button.h"

namespace trainer {
namespace {

// Right-aligned and bold, with an object name so each value can be found by name.
QLabel* boldValue(const char* objectName) {
    auto* value = new QLabel;
    value->setObjectName(objectName);
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    value->setStyleSheet("font-weight: 700;");
    return value;
}

// One fact of the exam: an icon, the label followed by ": ", and the value at the right.
QHBoxLayout* infoRow(Icon icon, QLabel* label, QLabel* value) {
    // A 20 pixel icon drawn in the theme's primary colour.
    auto* glyph = new GlyphLabel(icon, 20);
    glyph->setThemeColor(primaryColor);
    auto* row = new QHBoxLayout;
    row->addWidget(glyph);
    // Only the label stretches, which pushes the value to the row's right edge.
    row->addWidget(label, 1);
    row->addWidget(value);
    return row;
}

}  // namespace

ExamModeTab::ExamModeTab(const Quiz& quiz, const Localisation& texts, std::function<void()> start,
                         QWidget* parent)
    : QWidget(parent),
      m_quiz(quiz),
      m_texts(texts),
      m_onStart(std::move(start)),
      m_start(new PrimaryButton({})),
      m_infoTitle(new QLabel),
      m_timeLabel(new QLabel),
      m_passLabel(new QLabel),
      m_countLabel(new QLabel),
      m_timeValue(boldValue("examTimeValue")),
      m_passValue(boldValue("examPassingScoreValue")),
      m_categoriesHeading(new QLabel) {
    setObjectName("examModeTab");
    m_start->setObjectName("startExamButton");
    m_start->button()->setObjectName("startExamPress");
    m_start->setFixedHeight(kBottomPanelButtonHeight);
    // Pressing the button calls the start callback given to the constructor.
    m_start->setOnPressed(m_onStart);
    m_categoriesHeading->setProperty(textRole::kProperty, textRole::title);

    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(12);
    // The info card, the heading and the categories card, then a stretch that keeps them at the
    // top when they are shorter than the area.
    column->addWidget(buildInfoCard());
    column->addWidget(m_categoriesHeading);
    column->addWidget(buildCategories());
    column->addStretch();

    auto* layout = flatColumn(this);
    // Only the content scrolls; the bottom panel with the start button stays outside the scrolling
    // area.
    layout->addWidget(scrollingArea(content), 1);
    layout->addWidget(bottomPanel(m_start));
}

QWidget* ExamModeTab::buildInfoCard() {
    auto* card = new Card;
    card->setObjectName("examInfoCard");
    m_infoTitle->setProperty(textRole::kProperty, textRole::title);
    card->column()->addWidget(m_infoTitle);
    QLabel* count = boldValue("examQuestionCountValue");
    // The count needs no translation, so it is set once here, unlike the time, which carries the
    // translated word for minutes.
    count->setText(QString::number(m_quiz.questionsInExam));
    card->column()->addLayout(infoRow(Icon::Timer, m_timeLabel, m_timeValue));
    card->column()->addLayout(infoRow(Icon::Percent, m_passLabel, m_passValue));
    card->column()->addLayout(infoRow(Icon::FormatListNumbered, m_countLabel, count));
    return card;
}

QWidget* ExamModeTab::buildCategories() {
    auto* card = new Card;
    card->setObjectName("examCategories");
    for (const QuestionCategory& category : m_quiz.categories) {
        // A divider goes before every category but the first: m_categoryCounts is still empty only
        // on the first pass.
        if (!m_categoryCounts.empty()) {
            card->column()->addWidget(makeDivider());
        }
        auto* name = new QLabel(QString::fromStdString(category.name));
        name->setWordWrap(true);
        auto* count = new QLabel;
        count->setObjectName("examCategoryCount_" + QString::number(category.id));
        // The number is kept on the label so retranslate can rebuild its text, with the right
        // plural form, without going back to the quiz.
        count->setProperty("questions", category.numberOfQuestionsInExam);
        auto* row = new QHBoxLayout;
        row->addWidget(name, 1);
        row->addWidget(count);
        card->column()->addLayout(row);
        m_categoryCounts.push_back(count);
    }
    return card;
}

void ExamModeTab::setStarting(bool starting) {
    m_start->setLoading(starting);
}

void ExamModeTab::retranslate() {
    m_infoTitle->setText(m_texts.tr("startQuiz.examDetails.title"));
    m_timeLabel->setText(m_texts.tr("startQuiz.examDetails.time") + ": ");
    m_passLabel->setText(m_texts.tr("startQuiz.examDetails.passingScore") + ": ");
    m_countLabel->setText(m_texts.tr("startQuiz.examDetails.numberOfQuestions") + ": ");
    // A timeForExam of 30 gives "30 " followed by the translated word for minutes.
    m_timeValue->setText(QString::number(m_quiz.timeForExam) + " " + m_texts.tr("common.minutes"));
    m_passValue->setText(
        percentText(realText(m_quiz.percentageToPassExam, m_texts.language()), m_texts));
    m_categoriesHeading->setText(m_texts.tr("startQuiz.examCategories"));
    for (QLabel* count : m_categoryCounts) {
        const int questions = count->property("questions").toInt();
        // The suffix form follows the count, so one question and five questions can take different
        // words.
        count->setText(QString::number(questions) + " " +
                       m_texts.trPlural("startQuiz.questionsSuffix", questions));
    }
    m_start->setLabel(m_texts.tr("startQuiz.startExamButton"));
}

}  // namespace trainer
