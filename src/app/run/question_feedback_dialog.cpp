/*
 * Builds the question report form in the constructor, each build step creating and returning one
 * row of widgets. Every input change runs evaluate, which enables the submit button only for a
 * complete form while no send is running. submitFeedback composes the message, switches to the
 * sending state and hands the mail to the feedback sender, whose callback reaches showResult. That
 * resets the sending state, shows the outcome at the bottom of the window and closes the dialog
 * only once the mail was sent.
 */
#include "app/run/question_feedback_dialog.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>

#include "app/feedback/feedback_sender.h"
#include "app/feedback/mail_outcome_keys.h"
#include "app/shell/app_theme.h"
#include "app/shell/localisation.h"
#include "app/shell/screen_context.h"
#include "app/widgets/bottom_message.h"
#include "app/widgets/icon_button.h"
#include "app/widgets/progress_spinner.h"
#include "app/widgets/push_button.h"
#include "domain/support/log.h"

namespace trainer {
namespace {

constexpr int kCommentLines = 3;
constexpr double kMostOfTheHeight = 0.8;
constexpr int kPreferredWidth = 420;
const char* const kScreenName = "Quiz Question Feedback Dialog";
const char* const kFeedbackType = "Question Feedback";
// Maps each mail outcome to the text key of the message shown after a send, looked up through of
// in showResult.
constexpr MailOutcomeKeys kOutcomeKeys{
    .sent = "quiz.feedback.success",
    .notSent = "quiz.feedback.error",
    .mayHaveBeenSent = "quiz.feedback.may_have_been_sent",
    .settingsNeedAttention = "quiz.feedback.mail_settings_error"};

// "quiz.feedback.reasons.unclear" gives the button "unclearReason".
QString reasonObjectName(const QString& key) {
    // The last dot-separated part of the key.
    return key.section('.', -1) + "Reason";
}

}  // namespace

const QStringList QuestionFeedbackDialog::kReasonKeys = {
    "quiz.feedback.reasons.unclear", "quiz.feedback.reasons.ambiguous",
    "quiz.feedback.reasons.explanation", "quiz.feedback.reasons.technical",
    "quiz.feedback.reasons.other"};

QuestionFeedbackDialog::QuestionFeedbackDialog(ScreenContext& context, int questionId,
                                               std::string quizId, QWidget* parent)
    : QDialog(parent), m_context(context), m_questionId(questionId), m_quizId(std::move(quizId)) {
    setObjectName("questionFeedbackDialog");
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 8, 8, 24);
    layout->addWidget(buildTopRow());
    auto* form = new QVBoxLayout;
    form->setContentsMargins(0, 0, 16, 0);
    form->setSpacing(12);
    form->addWidget(buildReasons());
    form->addWidget(buildComment());
    form->addWidget(buildActions());
    layout->addLayout(form);
    // Registers retranslate, which sets every visible text, with the localisation; evaluate then
    // runs so the submit button starts disabled for the empty form.
    m_context.localisation.retranslateWith(this, [this] { retranslate(); });
    evaluate();
}

QuestionFeedbackDialog* QuestionFeedbackDialog::ask(QWidget* asker, ScreenContext& context,
                                                    int questionId, int quizId) {
    QWidget* window = asker->window();
    // The dialog is parented to the whole window rather than the asker, so the bottom message
    // later goes to that window.
    auto* dialog = new QuestionFeedbackDialog(context, questionId, std::to_string(quizId), window);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setMaximumSize(window->width(), static_cast<int>(window->height() * kMostOfTheHeight));
    // For a window 360 wide the minimum width becomes 360 instead of 420, so the minimum never
    // exceeds the maximum set just above.
    dialog->setMinimumWidth(std::min(kPreferredWidth, window->width()));
    // open shows the dialog window-modal and returns at once; the returned pointer stays valid
    // only until the dialog is closed and deleted.
    dialog->open();
    return dialog;
}

QWidget* QuestionFeedbackDialog::buildTopRow() {
    m_closeButton = new IconButton(Icon::Close);
    m_closeButton->setObjectName("closeButton");
    // Closing by the icon counts as a cancel.
    connect(m_closeButton, &IconButton::clicked, this, &QDialog::reject);
    auto* row = new QWidget;
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->addStretch();
    line->addWidget(m_closeButton);
    return row;
}

QWidget* QuestionFeedbackDialog::buildReasons() {
    auto* list = new QWidget;
    auto* column = new QVBoxLayout(list);
    column->setContentsMargins(0, 0, 0, 0);
    m_reasons = new QButtonGroup(this);
    for (int index = 0; index < kReasonKeys.size(); ++index) {
        auto* button = new QRadioButton;
        button->setObjectName(reasonObjectName(kReasonKeys[index]));
        // Each button's id is its index into kReasonKeys, which retranslate and messageText use to
        // find its text; checkedId is -1 while none is chosen.
        m_reasons->addButton(button, index);
        column->addWidget(button, 0, Qt::AlignLeft);
    }
    // idToggled fires for unchecking as well as checking, so evaluate also runs while the choice
    // moves from one button to another.
    connect(m_reasons, &QButtonGroup::idToggled, this, [this] { evaluate(); });
    return list;
}

QWidget* QuestionFeedbackDialog::buildComment() {
    m_comment = new QPlainTextEdit;
    m_comment->setObjectName("commentField");
    // Tab moves focus out of the field instead of typing a tab character.
    m_comment->setTabChangesFocus(true);
    m_comment->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Room for three lines plus the frame and 4 pixels on each side: with a line spacing of 16 and
    // a frame of 1, 48 + 10 = 58 pixels.
    m_comment->setFixedHeight(m_comment->fontMetrics().lineSpacing() * kCommentLines +
                              2 * (m_comment->frameWidth() + 4));
    connect(m_comment, &QPlainTextEdit::textChanged, this, [this] { evaluate(); });
    m_commentTitle = new QLabel;
    m_commentTitle->setObjectName("commentTitle");
    // The title's mnemonic puts focus in the comment field.
    m_commentTitle->setBuddy(m_comment);
    m_commentRequired = new QLabel;
    m_commentRequired->setObjectName("commentRequired");
    // Styled as an error line; evaluate shows it only while the comment is blank.
    m_commentRequired->setProperty(textRole::kProperty, textRole::error);

    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    column->addWidget(m_commentTitle);
    column->addWidget(m_comment);
    column->addWidget(m_commentRequired);
    return box;
}

QWidget* QuestionFeedbackDialog::buildActions() {
    m_cancel = new PushButton;
    m_cancel->setObjectName("cancelButton");
    m_cancel->setFlat(true);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
    m_submit = new PushButton;
    m_submit->setObjectName("submitButton");
    m_submit->setProperty("primary", true);
    // As the default button it takes Enter where the focused widget leaves that key unused.
    m_submit->setDefault(true);
    connect(m_submit, &QPushButton::clicked, this, &QuestionFeedbackDialog::submitFeedback);
    m_spinner = new ProgressSpinner(20, 2);
    m_spinner->setObjectName("sendingSpinner");
    // Shown only while a send is running, by setSending.
    m_spinner->hide();

    auto* row = new QWidget;
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    line->addStretch();
    line->addWidget(m_spinner);
    line->addWidget(m_cancel);
    line->addWidget(m_submit);
    return row;
}

void QuestionFeedbackDialog::retranslate() {
    const Localisation& texts = m_context.localisation;
    m_closeButton->setLabel(texts.tr("close"));
    for (int index = 0; index < kReasonKeys.size(); ++index) {
        m_reasons->button(index)->setText(texts.tr(kReasonKeys[index]));
    }
    m_commentTitle->setText(texts.tr("quiz.feedback.comment.title"));
    m_comment->setAccessibleName(m_commentTitle->text());
    m_comment->setPlaceholderText(texts.tr("quiz.feedback.comment.hint"));
    m_commentRequired->setText(texts.tr("quiz.feedback.comment.required"));
    m_cancel->setText(texts.tr("quiz.feedback.cancel"));
    m_submit->setText(texts.tr("quiz.feedback.submit"));
    // The comment's accessible description copies the required line's text, so it has to be
    // refreshed after the new language is set.
    evaluate();
}

bool QuestionFeedbackDialog::isValid() const {
    return m_reasons->checkedId() >= 0 && !m_comment->toPlainText().trimmed().isEmpty();
}

void QuestionFeedbackDialog::evaluate() {
    const bool commentMissing = m_comment->toPlainText().trimmed().isEmpty();
    m_commentRequired->setVisible(commentMissing);
    m_comment->setAccessibleDescription(commentMissing ? m_commentRequired->text() : QString());
    // Disabled during a send so one click cannot start a second mail.
    m_submit->setEnabled(isValid() && !m_sending);
}

QString QuestionFeedbackDialog::messageText() const {
    const int reason = m_reasons->checkedId();
    // Looked up again from the key, so the reason follows the current interface language; no
    // choice gives an empty reason.
    const QString reasonText =
        reason >= 0 ? m_context.localisation.tr(kReasonKeys[reason]) : QString();
    // Example: reason "Other", comment " typo ", question 12 and quiz 3 give "Reason:
    // Other\nComment: typo\nQuestion ID: 12\nQuiz ID: 3\n".
    return "Reason: " + reasonText + "\nComment: " + m_comment->toPlainText().trimmed() +
           "\nQuestion ID: " + QString::number(m_questionId) +
           "\nQuiz ID: " + QString::fromStdString(m_quizId) + "\n";
}

void QuestionFeedbackDialog::submitFeedback() {
    // Checked again because the method is public and can be called while the button is disabled.
    if (!isValid() || m_sending) {
        return;
    }
    try {
        FeedbackMail mail{
            .message = messageText().toStdString(), .screen = kScreenName, .type = kFeedbackType};
        // The sending state is set before send, so a callback that runs at once still leaves it
        // cleared.
        setSending(true);
        m_context.feedback->send(this, std::move(mail),
                                 [this](MailOutcome outcome) { showResult(outcome); });
    } catch (const std::exception& error) {
        // Only a throw while composing or handing over the mail lands here; outcomes reported
        // through the callback go to showResult instead.
        log::debug(std::string("Error submitting feedback UI level: ") + error.what());
        setSending(false);
        showBottomMessage("quiz.feedback.error");
    }
}

void QuestionFeedbackDialog::setSending(bool sending) {
    m_sending = sending;
    m_spinner->setVisible(sending);
    evaluate();
}

void QuestionFeedbackDialog::showResult(MailOutcome outcome) {
    setSending(false);
    // A dialog that is no longer visible gets no message, though its sending state is still reset.
    if (!isVisible()) {
        return;
    }
    showBottomMessage(kOutcomeKeys.of(outcome));
    // Unless it was sent, the report stays for another try, also when it may have been sent.
    if (outcome == MailOutcome::sent) {
        accept();
    }
}

// At the bottom of the window under the dialog, which stays readable while the dialog is open.
void QuestionFeedbackDialog::showBottomMessage(const QString& key) {
    // parentWidget is the window set by ask; without one the message goes to the dialog itself.
    BottomMessageQueue::show(parentWidget() ? parentWidget() : this,
                             m_context.localisation.tr(key));
}

}  // namespace trainer
