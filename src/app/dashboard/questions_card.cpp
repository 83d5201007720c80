/*
 * Shows the quiz's question counts, split into shipped and user-created, with an edit button, a
 * line for unreadable user files and the exam-date widget. setQuiz recounts and stores the read
 * error, and showUnreadable turns that stored reason into the visible line. The retranslation
 * callback reruns showUnreadable, so the line follows the interface language.
 */
#include "app/dashboard/questions_card.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

#include "app/dashboard/exam_date_widget.h"
#include "app/shell/app_theme.h"
#include "app/shell/localisation.h"
#include "app/shell/screen_context.h"
#include "app/shell/utf8_text.h"
#include "app/widgets/divider.h"
#include "app/widgets/icon_button.h"
#include "domain/content/quiz_manager.h"

namespace trainer {
namespace {

// Starts at "0", so shippedCount and userCount, which parse the label text, return 0 before
// setQuiz runs.
QLabel* largeNumber(const char* name) {
    auto* label = new QLabel("0");
    label->setObjectName(name);
    label->setStyleSheet("font-size: 28px; font-weight: 600;");
    return label;
}

}  // namespace

QuestionsCard::QuestionsCard(ScreenContext& context, int quizId,
                             std::function<void()> onEditQuestions, QWidget* parent)
    : Card(parent),
      m_context(context),
      m_shippedLabel(new QLabel),
      m_shippedCount(largeNumber("shippedQuestionCount")),
      m_userLabel(new QLabel),
      m_userCount(largeNumber("userQuestionCount")),
      m_addButton(new IconButton(Icon::Add, 20)),
      m_unreadable(new QLabel),
      m_examDate(new ExamDateWidget(context, quizId)) {
    setObjectName("questionsCard");
    m_userCount->setProperty(textRole::kProperty, textRole::primary);
    m_addButton->setObjectName("editQuestionsButton");
    connect(m_addButton, &IconButton::clicked, this, std::move(onEditQuestions));

    auto* counts = new QGridLayout;
    counts->addWidget(m_shippedLabel, 0, 0, Qt::AlignLeft);
    counts->addWidget(m_shippedCount, 1, 0, Qt::AlignLeft);
    counts->addWidget(m_userLabel, 0, 1, Qt::AlignRight);
    auto* userRow = new QHBoxLayout;
    userRow->addStretch();
    userRow->addWidget(m_userCount);
    userRow->addWidget(m_addButton);
    // The user count and the button share the right-hand cell of the second row, pushed right by
    // the stretch.
    counts->addLayout(userRow, 1, 1);
    column()->addLayout(counts);
    m_unreadable->setObjectName("unreadableQuestionsLine");
    m_unreadable->setProperty(textRole::kProperty, textRole::error);
    m_unreadable->setWordWrap(true);
    // Plain text, so a reason taken from a read error is shown as written and not parsed as rich
    // text.
    m_unreadable->setTextFormat(Qt::PlainText);
    m_unreadable->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_unreadable->hide();
    column()->addWidget(m_unreadable);
    column()->addWidget(makeDivider());
    column()->addWidget(m_examDate);

    // On each retranslation this also calls showUnreadable, so the error line is reworded together
    // with the labels.
    context.localisation.retranslateWith(this, [this, &context] {
        m_shippedLabel->setText(context.localisation.tr("dashboard.assetQuestions"));
        m_userLabel->setText(context.localisation.tr("dashboard.userQuestions"));
        m_addButton->setLabel(context.localisation.tr("dashboard.addEditQuestionsTooltip"));
        showUnreadable();
    });
}

// Own questions that could not be read are not none: the line says why they are missing.
void QuestionsCard::setQuiz(const LoadedQuiz& loaded) {
    const Quiz& quiz = loaded.quiz;
    // Every question not marked as user-created counts as shipped: 40 questions with 3 of the
    // user's own give 37 and 3.
    const auto own =
        std::count_if(quiz.questions.begin(), quiz.questions.end(),
                      [](const Question& question) { return question.isUserCreated(); });
    m_shippedCount->setNum(static_cast<int>(quiz.questions.size() - own));
    m_userCount->setNum(static_cast<int>(own));
    // When the user's content failed to load, the own count is hidden rather than shown as 0, and
    // the stored error stands in for it; on success the reason is cleared.
    m_userCount->setVisible(loaded.userContentLoaded);
    m_unreadableBecause = loaded.userContentLoaded ? std::string() : loaded.userContentError;
    showUnreadable();
}

void QuestionsCard::showUnreadable() {
    // Hidden whenever no reason is stored; the translated text takes the reason, converted from
    // UTF-8, as its argument.
    m_unreadable->setVisible(!m_unreadableBecause.empty());
    m_unreadable->setText(
        m_context.localisation.tr("editQuestions.unreadable", utf8Text(m_unreadableBecause)));
}

int QuestionsCard::shippedCount() const {
    // Parses the label's text, so the value is whatever setQuiz last wrote.
    return m_shippedCount->text().toInt();
}

int QuestionsCard::userCount() const {
    return m_userCount->text().toInt();
}

}  // namespace trainer
