/*
 * Builds the dialog that asks for the exam's question count and checks what is typed. Pressing
 * Return in the field, or a direct call, runs submit. Submit either passes the number to the
 * callback and accepts, or shows the reason in the hidden error label and leaves the dialog open.
 * Cancel only rejects, and the button box holds no accept button.
 */
#include "app/authoring/question_count_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/shell/app_theme.h"
#include "app/shell/localisation.h"
#include "app/widgets/push_button.h"

namespace trainer {

QuestionCountDialog::QuestionCountDialog(const Localisation& localisation, int questionsInQuiz,
                                         std::function<void(int)> onChosen, QWidget* parent)
    : QDialog(parent),
      m_localisation(localisation),
      m_questionsInQuiz(questionsInQuiz),
      m_onChosen(std::move(onChosen)),
      m_field(new QLineEdit),
      m_error(new QLabel) {
    setObjectName("questionCountDialog");
    const QString title = localisation.tr("editQuiz.customQuestions");
    setWindowTitle(title);
    setAccessibleName(title);
    auto* heading = new QLabel(title);
    heading->setProperty(textRole::kProperty, textRole::title);
    m_field->setObjectName("questionCountField");
    m_field->setPlaceholderText(localisation.tr("editQuiz.enterNumber"));
    m_field->setAccessibleName(title);
    // The digits hint only shapes an on-screen keyboard: nothing restricts the field, so submit
    // still has to parse text that may hold letters.
    m_field->setInputMethodHints(Qt::ImhDigitsOnly);
    m_error->setObjectName("questionCountError");
    m_error->setProperty(textRole::kProperty, textRole::error);
    m_error->setWordWrap(true);
    m_error->hide();
    auto* buttons = new QDialogButtonBox;
    auto* cancel = new PushButton(localisation.tr("common.cancel"));
    cancel->setObjectName("cancelButton");
    // Not auto-default, so Return in the field goes to submit and does not also press Cancel.
    cancel->setAutoDefault(false);
    buttons->addButton(cancel, QDialogButtonBox::RejectRole);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_field, &QLineEdit::returnPressed, this, &QuestionCountDialog::submit);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(m_field);
    layout->addWidget(m_error);
    layout->addWidget(buttons);
    m_field->setFocus();
}

void QuestionCountDialog::submit() {
    bool isNumber = false;
    // Spaces around the number are dropped before parsing, so " 12 " reads as 12, while "12a" or
    // an empty field fail to parse.
    const int count = m_field->text().trimmed().toInt(&isNumber);
    if (isNumber && count >= 1 && count <= m_questionsInQuiz) {
        m_onChosen(count);
        accept();
        return;
    }
    // What is wrong with the text itself is said before what the quiz cannot give.
    if (!isNumber) {
        m_error->setText(m_localisation.tr("editQuiz.notANumber"));
    } else if (m_questionsInQuiz < 1) {
        m_error->setText(m_localisation.tr("editQuiz.noQuestionsYet"));
    } else {
        // For example, with 30 questions, typing 0 or 31 shows the range message naming 30.
        m_error->setText(m_localisation.tr("editQuiz.questionCountRange", m_questionsInQuiz));
    }
    m_error->show();
}

}  // namespace trainer
