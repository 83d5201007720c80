/*
 * Builds the dialog that names a new quiz. create is reached by clicking the create button or by
 * pressing Return in the name field. It does nothing while the button is disabled, shows the error
 * line for a blank name, and otherwise passes the name to the callback. The opener uses setBusy
 * while it creates the quiz and closes the dialog itself.
 */
#include "app/authoring/create_quiz_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/shell/app_theme.h"
#include "app/shell/localisation.h"
#include "app/widgets/push_button.h"

namespace trainer {

// The widgets are made without parents; the layout and button box below take them into the dialog.
CreateQuizDialog::CreateQuizDialog(const Localisation& localisation,
                                   std::function<void(const QString&)> onCreate, QWidget* parent)
    : QDialog(parent),
      m_onCreate(std::move(onCreate)),
      m_name(new QLineEdit),
      m_error(new QLabel),
      m_create(new PushButton(localisation.tr("quizSelection.createQuiz.createButton"))) {
    setObjectName("createQuizDialog");
    const QString title = localisation.tr("quizSelection.createQuiz.title");
    setWindowTitle(title);
    setAccessibleName(title);
    auto* heading = new QLabel(title);
    heading->setProperty(textRole::kProperty, textRole::title);
    auto* label = new QLabel(localisation.tr("quizSelection.createQuiz.nameLabel"));
    // The buddy lets the label's mnemonic move focus to the name field.
    label->setBuddy(m_name);
    m_name->setObjectName("quizNameField");
    m_name->setPlaceholderText(localisation.tr("quizSelection.createQuiz.nameHint"));
    m_name->setAccessibleName(label->text());
    m_error->setObjectName("quizNameError");
    m_error->setProperty(textRole::kProperty, textRole::error);
    m_error->setText(localisation.tr("quizSelection.createQuiz.nameError"));
    m_error->hide();

    auto* buttons = new QDialogButtonBox;
    auto* cancel = new PushButton(localisation.tr("quizSelection.createQuiz.cancelButton"));
    cancel->setObjectName("cancelButton");
    // Cancel is not auto-default, so Return in the dialog triggers create and not cancel.
    cancel->setAutoDefault(false);
    buttons->addButton(cancel, QDialogButtonBox::RejectRole);
    m_create->setObjectName("createButton");
    m_create->setDefault(true);
    // With ActionRole, a click on create does not accept the dialog, so it stays open until the
    // opener closes it.
    buttons->addButton(m_create, QDialogButtonBox::ActionRole);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_create, &QPushButton::clicked, this, &CreateQuizDialog::create);
    connect(m_name, &QLineEdit::returnPressed, this, &CreateQuizDialog::create);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addWidget(label);
    layout->addWidget(m_name);
    layout->addWidget(m_error);
    layout->addWidget(buttons);
    m_name->setFocus();
}

void CreateQuizDialog::setBusy(bool busy) {
    m_create->setEnabled(!busy);
}

void CreateQuizDialog::create() {
    // Return in the field reaches create even while the button is disabled, so this check stops a
    // second creation while the first is busy.
    if (!m_create->isEnabled()) {
        return;
    }
    // A name of only spaces counts as blank. A valid name is passed as typed, surrounding spaces
    // included, and the error line is hidden again.
    const bool blank = m_name->text().trimmed().isEmpty();
    m_error->setVisible(blank);
    if (!blank) {
        m_onCreate(m_name->text());
    }
}

}  // namespace trainer
