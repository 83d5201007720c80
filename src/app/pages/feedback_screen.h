#pragma once

// The feedback form: an e-mail address, first and last name, a feedback type and a description.
// Submitting checks the form and sends one mail with the description, the type and the edition's
// name and version; the address and the names are checked or taken, but not sent.

#include <QString>

#include "app/shell/screen.h"
#include "domain/mail/mail_outcome.h"

class QButtonGroup;
class QLabel;
class QLineEdit;
class QPlainTextEdit;

namespace trainer {

class PrimaryButton;

class FeedbackScreen : public Screen {
    Q_OBJECT
public:
    // The feedback types in the order offered; each is also the type that is sent.
    static const QStringList kTypes;

    explicit FeedbackScreen(ScreenContext& context, QWidget* parent = nullptr);

    // Checks every field; when all pass and no send is under way, sends the mail.
    void submitFeedback();

private:
    QWidget* buildForm();
    QWidget* buildTypeChoice();
    void retranslate();
    // Shows each failing field's message under it; true when every rule passes.
    bool validate();
    void setSubmitting(bool submitting);
    void showResult(MailOutcome outcome);
    void showRule(QLabel* message, const QString& key);

    CustomAppBar* m_header;
    QLabel* m_introduction = nullptr;
    QLabel* m_emailLabel = nullptr;
    QLineEdit* m_email = nullptr;
    QLabel* m_emailHint = nullptr;
    QLabel* m_emailError = nullptr;
    QLabel* m_firstNameLabel = nullptr;
    QLineEdit* m_firstName = nullptr;
    QLabel* m_lastNameLabel = nullptr;
    QLineEdit* m_lastName = nullptr;
    QLabel* m_typeHeading = nullptr;
    QButtonGroup* m_types = nullptr;
    QLabel* m_descriptionLabel = nullptr;
    QPlainTextEdit* m_description = nullptr;
    QLabel* m_descriptionError = nullptr;
    PrimaryButton* m_submit = nullptr;
    QString m_type = kTypes.front();
    bool m_submitting = false;
};

}  // namespace trainer
