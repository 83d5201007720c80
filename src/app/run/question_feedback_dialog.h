#pragma once

// The report on one question, opened from the quiz screen: a reason, a comment, and one feedback
// mail with both and the ids of the question and the quiz. Nothing is stored, and the run goes on
// as it was whatever the dialog does.

#include <QDialog>
#include <QStringList>
#include <string>

#include "domain/mail/mail_outcome.h"

class QButtonGroup;
class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace trainer {

class IconButton;
class ProgressSpinner;
struct ScreenContext;

class QuestionFeedbackDialog : public QDialog {
    Q_OBJECT
public:
    // The reasons offered, in order, as their text keys.
    static const QStringList kReasonKeys;

    QuestionFeedbackDialog(ScreenContext& context, int questionId, std::string quizId,
                           QWidget* parent);

    // Opens the dialog over the asker's window, at most as wide as it and 80 % as high; it deletes
    // itself once closed.
    static QuestionFeedbackDialog* ask(QWidget* asker, ScreenContext& context, int questionId,
                                       int quizId);

    // A reason is chosen and the comment holds more than blanks.
    bool isValid() const;
    // The report as it is sent, with the reason in the interface language.
    QString messageText() const;
    // Sends the report unless the form is incomplete or a send is under way.
    void submitFeedback();

private:
    QWidget* buildTopRow();
    QWidget* buildReasons();
    QWidget* buildComment();
    QWidget* buildActions();
    void retranslate();
    // Reflects the input: the submit button's state and the comment's required line.
    void evaluate();
    void setSending(bool sending);
    void showResult(MailOutcome outcome);
    void showBottomMessage(const QString& key);

    ScreenContext& m_context;
    int m_questionId;
    std::string m_quizId;
    bool m_sending = false;
    IconButton* m_closeButton = nullptr;
    QButtonGroup* m_reasons = nullptr;
    QLabel* m_commentTitle = nullptr;
    QPlainTextEdit* m_comment = nullptr;
    QLabel* m_commentRequired = nullptr;
    QPushButton* m_cancel = nullptr;
    QPushButton* m_submit = nullptr;
    ProgressSpinner* m_spinner = nullptr;
};

}  // namespace trainer
