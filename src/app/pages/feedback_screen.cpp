/*
 * Builds the feedback form, with fields for email, first and last name, a type choice and a
 * description. It sends the description, chosen type and app details through the context's
 * FeedbackMailer. A submit first validates the email and description, and each rule message is
 * stored by key on its label so retranslate can reword it. While a send is pending, m_submitting
 * blocks another submit and the button shows loading. showResult then opens a dialog and leaves
 * the page after a successful send. The chosen type lives in m_type and is updated by the radio
 * buttons' toggled signals.
 */
#include "app/pages/feedback_screen.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QVBoxLayout>
#include <exception>

#include "app/feedback/feedback_sender.h"
#include "app/feedback/mail_outcome_keys.h"
#include "app/shell/app_theme.h"
#include "app/shell/router.h"
#include "app/widgets/confirm_dialog.h"
#include "app/widgets/flow_layout.h"
#include "app/widgets/layouts.h"
#include "app/widgets/primary_button.h"
#include "domain/config/app_config.h"
#include "domain/support/log.h"

namespace trainer {
namespace {

// The number of text lines the description box is sized to show.
constexpr int kDescriptionLines = 5;
// The dialog texts for each send outcome.
constexpr MailOutcomeKeys kOutcomeKeys{.sent = "feedback.success",
                                       .notSent = "feedback.error",
                                       .mayHaveBeenSent = "feedback.may_have_been_sent",
                                       .settingsNeedAttention = "feedback.mail_settings_error"};

// The key of a field's rule message, kept so a change of language rewords a shown message.
constexpr const char* kRuleKey = "ruleKey";

// The key of the message for the address, or empty when it passes: only the "@" is checked.
QString emailRule(const QString& email) {
    // For example, "a@" passes and "ab" gives the invalid-address key.
    if (email.isEmpty()) {
        return "feedback.email_required";
    }
    return email.contains('@') ? QString() : "feedback.invalid_email";
}

// A description of blanks passes; only an empty one fails.
QString descriptionRule(const QString& description) {
    return description.isEmpty() ? "feedback.description_required" : QString();
}

// Rule labels start hidden; showRule reveals one only when it has a key.
QLabel* ruleLabel(const char* objectName) {
    auto* label = new QLabel;
    label->setObjectName(objectName);
    label->setProperty(textRole::kProperty, textRole::error);
    label->setWordWrap(true);
    label->hide();
    return label;
}

// The buddy lets the label's mnemonic move focus to its field.
QLabel* fieldLabel(const char* objectName, QWidget* field) {
    auto* label = new QLabel;
    label->setObjectName(objectName);
    label->setBuddy(field);
    return label;
}

QLineEdit* lineField(const char* objectName) {
    auto* field = new QLineEdit;
    field->setObjectName(objectName);
    return field;
}

QVBoxLayout* labelledField(QLabel* label, QWidget* field) {
    auto* column = new QVBoxLayout;
    column->setSpacing(4);
    column->addWidget(label);
    column->addWidget(field);
    return column;
}

}  // namespace

// A type's position here is its radio button's id in m_types, which retranslate uses to find the
// button.
const QStringList FeedbackScreen::kTypes = {"suggestion", "bug", "confusing", "other"};

FeedbackScreen::FeedbackScreen(ScreenContext& context, QWidget* parent)
    : Screen(context, parent), m_header(makeHeader({.showBackButton = true})) {
    setObjectName("feedbackScreen");
    auto* scroll = scrollingArea(buildForm());
    scroll->setObjectName("feedbackScroll");

    auto* layout = flatColumn(this);
    layout->addWidget(m_header);
    layout->addWidget(scroll, 1);
    translateWith([this] { retranslate(); });
}

QWidget* FeedbackScreen::buildForm() {
    m_introduction = new QLabel;
    m_introduction->setObjectName("feedbackIntroduction");
    m_introduction->setWordWrap(true);
    m_introduction->setStyleSheet("font-size: 16px;");

    m_email = lineField("emailField");
    m_emailLabel = fieldLabel("emailLabel", m_email);
    m_emailHint = new QLabel;
    m_emailHint->setObjectName("emailHint");
    m_emailHint->setWordWrap(true);
    m_emailHint->setProperty(textRole::kProperty, textRole::secondary);
    m_emailHint->setStyleSheet("font-size: 12px;");
    m_emailError = ruleLabel("emailError");

    m_firstName = lineField("firstNameField");
    m_firstNameLabel = fieldLabel("firstNameLabel", m_firstName);
    m_lastName = lineField("lastNameField");
    m_lastNameLabel = fieldLabel("lastNameLabel", m_lastName);
    auto* names = new QHBoxLayout;
    names->setSpacing(16);
    names->addLayout(labelledField(m_firstNameLabel, m_firstName), 1);
    names->addLayout(labelledField(m_lastNameLabel, m_lastName), 1);

    m_description = new QPlainTextEdit;
    m_description->setObjectName("descriptionField");
    m_description->setTabChangesFocus(true);
    // A text box grows by default: held at its lines, it leaves the free space below the form.
    m_description->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Five line spacings plus the frame and a 4-pixel margin on each side, e.g. line spacing 18
    // and frame 1 give 90 + 10 = 100 pixels.
    m_description->setFixedHeight(m_description->fontMetrics().lineSpacing() * kDescriptionLines +
                                  2 * (m_description->frameWidth() + 4));
    m_descriptionLabel = fieldLabel("descriptionLabel", m_description);
    m_descriptionError = ruleLabel("descriptionError");

    // The label stays empty until retranslate sets it.
    m_submit = new PrimaryButton({.label = {}, .onPressed = [this] { submitFeedback(); }});
    m_submit->setObjectName("submitFeedbackButton");

    auto* form = new QWidget;
    form->setObjectName("feedbackForm");
    auto* column = new QVBoxLayout(form);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(8);
    column->addWidget(m_introduction);
    column->addSpacing(16);
    column->addLayout(labelledField(m_emailLabel, m_email));
    column->addWidget(m_emailHint);
    column->addWidget(m_emailError);
    column->addSpacing(8);
    column->addLayout(names);
    column->addSpacing(8);
    column->addWidget(buildTypeChoice());
    column->addSpacing(8);
    column->addLayout(labelledField(m_descriptionLabel, m_description));
    column->addWidget(m_descriptionError);
    column->addSpacing(16);
    column->addWidget(m_submit);
    column->addStretch();
    return form;
}

QWidget* FeedbackScreen::buildTypeChoice() {
    auto* choice = new QWidget;
    auto* column = new QVBoxLayout(choice);
    column->setContentsMargins(0, 0, 0, 0);
    m_typeHeading = new QLabel;
    m_typeHeading->setObjectName("typeHeading");
    m_typeHeading->setStyleSheet("font-weight: 600;");
    column->addWidget(m_typeHeading);

    auto* row = new QWidget;
    auto* flow = new FlowLayout(row, 16);
    m_types = new QButtonGroup(this);
    // Only the button whose type equals m_type starts checked.
    for (int index = 0; index < kTypes.size(); ++index) {
        const QString& type = kTypes[index];
        auto* button = new QRadioButton;
        button->setObjectName(type + "Type");
        button->setChecked(type == m_type);
        m_types->addButton(button, index);
        flow->addWidget(button);
        // Toggled fires for both the button turned off and the one turned on; only the checked one
        // updates m_type.
        connect(button, &QRadioButton::toggled, this, [this, type](bool checked) {
            if (checked) {
                m_type = type;
            }
        });
    }
    column->addWidget(row);
    return choice;
}

void FeedbackScreen::retranslate() {
    m_header->setTitle(text("feedback.title"));
    m_introduction->setText(text("feedback.description"));
    // Labels, fields and keys are paired by position, and each field's accessible name copies its
    // visible label.
    const std::pair<QLabel*, QWidget*> labels[] = {{m_emailLabel, m_email},
                                                   {m_firstNameLabel, m_firstName},
                                                   {m_lastNameLabel, m_lastName},
                                                   {m_descriptionLabel, m_description}};
    const QString keys[] = {"feedback.email", "feedback.firstName", "feedback.lastName",
                            "feedback.description"};
    for (std::size_t i = 0; i < std::size(labels); ++i) {
        labels[i].first->setText(text(keys[i]));
        labels[i].second->setAccessibleName(labels[i].first->text());
    }
    m_emailHint->setText(text("feedback.email_hint"));
    m_typeHeading->setText(text("feedback.select_type"));
    for (int index = 0; index < kTypes.size(); ++index) {
        m_types->button(index)->setText(text("feedback.type." + kTypes[index]));
    }
    m_submit->setLabel(text("feedback.submit"));
    m_submit->button()->setAccessibleName(text("feedback.submit"));
    // Shows each rule again from its stored key, so a visible message is reworded and an empty key
    // keeps its label hidden.
    for (QLabel* rule : {m_emailError, m_descriptionError}) {
        showRule(rule, rule->property(kRuleKey).toString());
    }
}

void FeedbackScreen::showRule(QLabel* message, const QString& key) {
    message->setProperty(kRuleKey, key);
    message->setText(key.isEmpty() ? QString() : text(key));
    message->setVisible(!key.isEmpty());
    // With only two rule labels, anything other than the email error belongs to the description.
    QWidget* field = message == m_emailError ? static_cast<QWidget*>(m_email) : m_description;
    // The field's accessible description mirrors the message and is empty when the rule passes.
    field->setAccessibleDescription(message->text());
}

bool FeedbackScreen::validate() {
    const QString emailKey = emailRule(m_email->text());
    const QString descriptionKey = descriptionRule(m_description->toPlainText());
    // Both rules are shown before the result is returned, so both errors appear at once.
    showRule(m_emailError, emailKey);
    showRule(m_descriptionError, descriptionKey);
    return emailKey.isEmpty() && descriptionKey.isEmpty();
}

void FeedbackScreen::submitFeedback() {
    // Ignores presses while a send is pending.
    if (m_submitting || !validate()) {
        return;
    }
    setSubmitting(true);
    try {
        const AppConfig& config = AppConfig::instance();
        // Returns at once; the callback runs later on the UI thread and only while this screen
        // still exists.
        context().feedback->send(
            this,
            {.message = m_description->toPlainText().toStdString(),
             .screen = std::nullopt,
             .type = m_type.toStdString(),
             .details = {.appName = config.appName(), .appVersion = config.appVersion()}},
            [this](MailOutcome outcome) { showResult(outcome); });
    } catch (const std::exception& error) {
        log::debug(std::string("Error in _submitFeedback: ") + error.what());
        setSubmitting(false);
    }
}

void FeedbackScreen::setSubmitting(bool submitting) {
    m_submitting = submitting;
    m_submit->setLoading(submitting);
}

void FeedbackScreen::showResult(MailOutcome outcome) {
    // Reset before the visibility check so the button recovers even when the page is no longer
    // shown.
    setSubmitting(false);
    if (!isStillShown()) {
        return;
    }
    try {
        ConfirmDialog* dialog = ConfirmDialog::ask(
            this, {.title = {}, .text = text(kOutcomeKeys.of(outcome)), .cancel = text("close")});
        dialog->setObjectName("feedbackResultDialog");
        // Closing the dialog of a sent mail leaves the page; otherwise the input stays, also for
        // a mail that may have been sent, which the learner may yet need to send again.
        const bool sent = outcome == MailOutcome::sent;
        // Runs on any close of the dialog, and checks again that the page is shown before popping
        // it.
        connect(dialog, &QDialog::finished, this, [this, sent] {
            if (sent && isStillShown()) {
                context().router.pop();
            }
        });
    } catch (const std::exception& error) {
        log::debug(std::string("Error in _submitFeedback: ") + error.what());
    }
}

}  // namespace trainer
