// The feedback form: its rules, applied on submit; the mail it hands to the mailer; the busy
// submit; and the dialogs of a sent and a failed mail.

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <ostream>

#include "app/pages/feedback_screen.h"
#include "app/widgets/confirm_dialog.h"
#include "app/widgets/primary_button.h"
#include "domain/config/app_config.h"
#include "tests/app/support/screen_fixture.h"

namespace trainer {
namespace {

// Drives the feedback page against the screen fixture's fake mailer, which records each
// handed-over mail in mails and holds each send until answer() gives its outcome.
class FeedbackScreenTest : public testing::ScreenFixture {
protected:
    // The form, opened from the help page as a learner reaches it.
    void openForm() {
        router.go("/help", std::string("dashboard"));
        settle();
        click(find<QPushButton>("feedbackButton"));
        settle();
        ASSERT_EQ(router.location(), "/feedback");
    }
    void fill(const QString& email, const QString& description) {
        find<QLineEdit>("emailField")->setText(email);
        find<QPlainTextEdit>("descriptionField")->setPlainText(description);
    }
    PrimaryButton* submit() const { return find<PrimaryButton>("submitFeedbackButton"); }
    void pressSubmit() {
        click(submit()->button());
        settle();
    }
    // Returns the rule label only while it is shown, so a hidden label counts as no message.
    QLabel* visibleRule(const char* name) const {
        auto* rule = find<QLabel>(name);
        return rule != nullptr && rule->isVisible() ? rule : nullptr;
    }
    static ConfirmDialog* resultDialog() {
        return openDialog<ConfirmDialog>("feedbackResultDialog");
    }
    // Answers the waiting send and closes the dialog that tells its outcome.
    void answerAndClose(MailOutcome outcome, const QString& expectedText) {
        ASSERT_TRUE(mailer->answer(outcome));
        settle();
        ConfirmDialog* dialog = resultDialog();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->findChild<QLabel*>("confirmDialogText")->text(), expectedText);
        EXPECT_EQ(dialog->cancelButton()->text(), "Close");
        EXPECT_EQ(dialog->confirmButton(), nullptr);
        click(dialog->cancelButton());
        settle();
    }
};

TEST_F(FeedbackScreenTest, UntouchedFormShowsBothRequiredMessagesAndSendsNothing) {
    openForm();
    // Rules stay hidden until the first submit, and the type starts at suggestion.
    EXPECT_EQ(visibleRule("emailError"), nullptr) << "rules wait for the first submit";
    EXPECT_TRUE(find<QRadioButton>("suggestionType")->isChecked());
    saveScreenshots("feedback-form");

    pressSubmit();
    ASSERT_NE(visibleRule("emailError"), nullptr);
    ASSERT_NE(visibleRule("descriptionError"), nullptr);
    EXPECT_EQ(visibleRule("emailError")->text(), "Please enter your e-mail address.");
    EXPECT_EQ(visibleRule("descriptionError")->text(), "Please describe your feedback.");
    EXPECT_TRUE(mailer->mails.empty());
    saveScreenshots("feedback-form-required");

    // Switching the language retranslates the shown rule and the type labels in place.
    setLanguage("de");
    EXPECT_EQ(visibleRule("emailError")->text(), "Bitte geben Sie Ihre E-Mail-Adresse ein.");
    EXPECT_EQ(find<QRadioButton>("bugType")->text(), "Fehler");
}

struct FormCase {
    const char* name;
    const char* email;
    const char* description;
    const char* emailRule;        // the message under the address, or none
    const char* descriptionRule;  // the message under the description, or none
};

// Lets gtest print a case by its name in failure messages instead of dumping the struct's bytes.
void PrintTo(const FormCase& c, std::ostream* out) {
    *out << c.name;
}

class FeedbackScreenRules : public FeedbackScreenTest,
                            public ::testing::WithParamInterface<FormCase> {};

TEST_P(FeedbackScreenRules, CheckTheFieldsOnSubmit) {
    const FormCase& c = GetParam();
    openForm();
    fill(c.email, c.description);
    pressSubmit();
    // For each rule, a null expectation means the label must be hidden; otherwise it must show
    // exactly that text.
    for (const auto& [name, expected] :
         {std::pair{"emailError", c.emailRule}, std::pair{"descriptionError", c.descriptionRule}}) {
        QLabel* shown = visibleRule(name);
        if (expected == nullptr) {
            EXPECT_EQ(shown, nullptr) << name << ": " << shown->text().toStdString();
        } else {
            ASSERT_NE(shown, nullptr) << name;
            EXPECT_EQ(shown->text(), expected);
        }
    }
    // A mail is handed over only when neither rule fires, so a passing case gives one mail and any
    // failing case gives none.
    const bool passes = c.emailRule == nullptr && c.descriptionRule == nullptr;
    EXPECT_EQ(mailer->mails.size(), passes ? 1u : 0u);
}

// The cases show that the address rule asks only for an @ somewhere, so a@b and a lone @ pass
// while a single space fails, and that the description rule rejects only empty text, so spaces
// alone pass. The last argument names each instance after its case.
INSTANTIATE_TEST_SUITE_P(
    AddressAndDescription, FeedbackScreenRules,
    ::testing::Values(
        FormCase{"addressWithoutAt", "user-at-example", "Text",
                 "Please enter a valid e-mail address.", nullptr},
        FormCase{"blankAddress", " ", "Text", "Please enter a valid e-mail address.", nullptr},
        FormCase{"anyTextWithAnAt", "a@b", "Text", nullptr, nullptr},
        FormCase{"atAlone", "@", "Text", nullptr, nullptr},
        FormCase{"blankDescriptionPasses", "learner@example.org", "   ", nullptr, nullptr},
        FormCase{"emptyDescription", "learner@example.org", "", nullptr,
                 "Please describe your feedback."},
        FormCase{"bothWrong", "user-at-example", "", "Please enter a valid e-mail address.",
                 "Please describe your feedback."}),
    [](const ::testing::TestParamInfo<FormCase>& info) { return info.param.name; });

TEST_F(FeedbackScreenTest, SendsTheDescriptionUnchangedWithTheChosenTypeOnce) {
    openForm();
    fill("learner@example.org", "  The timer skips.\n.\nThird line  ");
    click(find<QRadioButton>("bugType"));
    pressSubmit();

    ASSERT_EQ(mailer->mails.size(), 1u);
    const FeedbackMail& mail = mailer->mails.front();
    // Leading and trailing spaces and the lone-dot line are kept: the description is neither
    // trimmed nor altered.
    EXPECT_EQ(mail.message, "  The timer skips.\n.\nThird line  ");
    // The form picks no screen, so the mail carries none.
    EXPECT_EQ(mail.screen, std::nullopt);
    EXPECT_EQ(mail.type, "bug");
    EXPECT_EQ(mail.details.appName, AppConfig::instance().appName());
    EXPECT_EQ(mail.details.appVersion, AppConfig::instance().appVersion());
    EXPECT_EQ(mail.details.appName, "Esterby");

    // Busy until the answer: a second press, by mouse or otherwise, sends nothing more.
    EXPECT_TRUE(submit()->isLoading());
    EXPECT_FALSE(submit()->button()->isEnabled());
    QTest::mouseClick(submit()->button(), Qt::LeftButton);
    // Calling submitFeedback directly checks that the page itself refuses a second send, not only
    // the disabled button.
    static_cast<FeedbackScreen*>(currentPage())->submitFeedback();
    settle();
    EXPECT_EQ(mailer->mails.size(), 1u);
    saveScreenshots("feedback-form-sending");
}

TEST_F(FeedbackScreenTest, FirstAndLastNameMayStayEmptyAndAreNotSent) {
    openForm();
    fill("learner@example.org", "Text");
    find<QLineEdit>("firstNameField")->setText("Ada");
    find<QLineEdit>("lastNameField")->setText("Lovelace");
    find<QLineEdit>("emailField")->setText("ada@example.org");
    pressSubmit();
    ASSERT_EQ(mailer->mails.size(), 1u);
    // The names and the address are part of the form but must not appear in the message text.
    for (const std::string personal : {"Ada", "Lovelace", "ada@example.org"}) {
        EXPECT_EQ(mailer->mails.front().message.find(personal), std::string::npos) << personal;
    }
}

TEST_F(FeedbackScreenTest, SuccessLeavesThePageOnceItsDialogIsClosed) {
    openForm();
    fill("learner@example.org", "Text");
    pressSubmit();
    // The outcome alone does not leave the page; the dialog has to be closed first.
    ASSERT_TRUE(mailer->answer(MailOutcome::sent));
    settle();
    ASSERT_NE(resultDialog(), nullptr);
    EXPECT_EQ(resultDialog()->findChild<QLabel*>("confirmDialogText")->text(),
              "Thank you! Your feedback has been sent.");
    EXPECT_EQ(resultDialog()->cancelButton()->text(), "Close");
    EXPECT_EQ(router.location(), "/feedback") << "the page stays while its dialog is open";
    // Loading ends when the answer arrives, before the dialog is closed.
    EXPECT_FALSE(submit()->isLoading());
    saveScreenshots("feedback-sent");
    click(resultDialog()->cancelButton());
    settle();
    // Closing the success dialog pops the page and returns to the help page.
    EXPECT_EQ(router.location(), "/help");
}

TEST_F(FeedbackScreenTest, FailureKeepsThePageWithItsInputForAnotherTry) {
    openForm();
    fill("learner@example.org", "Line one\nLine two");
    find<QLineEdit>("firstNameField")->setText("Ada");
    click(find<QRadioButton>("confusingType"));
    pressSubmit();
    // A plain failure suggests trying later and keeps the page, every field and the chosen type.
    answerAndClose(MailOutcome::notSent,
                   "Your feedback could not be sent. Please try again later.");

    EXPECT_EQ(router.location(), "/feedback");
    EXPECT_EQ(find<QLineEdit>("emailField")->text(), "learner@example.org");
    EXPECT_EQ(find<QLineEdit>("firstNameField")->text(), "Ada");
    EXPECT_EQ(find<QPlainTextEdit>("descriptionField")->toPlainText(), "Line one\nLine two");
    EXPECT_TRUE(find<QRadioButton>("confusingType")->isChecked());
    ASSERT_TRUE(submit()->button()->isEnabled());

    pressSubmit();
    // After a failure a second submit is allowed, and it sends the same type again.
    ASSERT_EQ(mailer->mails.size(), 2u);
    EXPECT_EQ(mailer->mails.back().type, "confusing");
}

// A mail that went out unconfirmed, or failed on the installation's mail settings, is told apart
// from one that failed; either way the page keeps its input.
struct UnsentCase {
    const char* name;
    MailOutcome outcome;
    const char* language;
    const char* text;
};

void PrintTo(const UnsentCase& c, std::ostream* out) {
    *out << c.name;
}

class FeedbackScreenUnsent : public FeedbackScreenTest,
                             public ::testing::WithParamInterface<UnsentCase> {};

// The language is set before the form opens, so the dialog text is checked in that language.
TEST_P(FeedbackScreenUnsent, SaysWhatBecameOfTheMailAndKeepsTheInput) {
    const UnsentCase& c = GetParam();
    setLanguage(c.language);
    openForm();
    fill("learner@example.org", "Line one\nLine two");
    pressSubmit();
    ASSERT_TRUE(mailer->answer(c.outcome));
    settle();
    ASSERT_NE(resultDialog(), nullptr);
    EXPECT_EQ(resultDialog()->findChild<QLabel*>("confirmDialogText")->text(), c.text);
    click(resultDialog()->cancelButton());
    settle();

    EXPECT_EQ(router.location(), "/feedback");
    EXPECT_EQ(find<QLineEdit>("emailField")->text(), "learner@example.org");
    EXPECT_EQ(find<QPlainTextEdit>("descriptionField")->toPlainText(), "Line one\nLine two");
    // Every unsent outcome enables submit again and leaves the input untouched.
    EXPECT_TRUE(submit()->button()->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(
    Outcomes, FeedbackScreenUnsent,
    ::testing::Values(
        UnsentCase{"notSentInGerman", MailOutcome::notSent, "de",
                   "Ihr Feedback konnte nicht gesendet werden. Bitte versuchen Sie es später "
                   "erneut."},
        UnsentCase{"mayHaveBeenSent", MailOutcome::mayHaveBeenSent, "en",
                   "Your feedback may have been sent: the mail server took it but did not confirm "
                   "it in time. Please check with the support team whether it arrived before you "
                   "send it again."},
        UnsentCase{"mayHaveBeenSentInGerman", MailOutcome::mayHaveBeenSent, "de",
                   "Ihr Feedback wurde möglicherweise gesendet: Der Mailserver hat es angenommen, "
                   "aber nicht rechtzeitig bestätigt. Bitte fragen Sie beim Support nach, ob es "
                   "angekommen ist, bevor Sie es erneut senden."},
        UnsentCase{"settingsNeedAttention", MailOutcome::settingsNeedAttention, "en",
                   "Your feedback could not be sent: the mail settings of this installation need "
                   "attention. Please tell whoever looks after the trainer here; trying again will "
                   "not help until they are corrected."},
        UnsentCase{"settingsNeedAttentionInGerman", MailOutcome::settingsNeedAttention, "de",
                   "Ihr Feedback konnte nicht gesendet werden: Die Mail-Einstellungen dieser "
                   "Installation müssen überprüft werden. Bitte wenden Sie sich an die Person, die "
                   "das Programm bei Ihnen betreut; ein neuer Versuch hilft erst, wenn sie "
                   "korrigiert sind."}),
    [](const ::testing::TestParamInfo<UnsentCase>& info) { return info.param.name; });

TEST_F(FeedbackScreenTest, AnswerAfterThePageWasLeftIsDropped) {
    openForm();
    fill("learner@example.org", "Text");
    pressSubmit();
    // Leaves the page while a send is waiting; its answer then finds no page and must neither open
    // a dialog nor navigate.
    router.pop();
    settle();
    ASSERT_TRUE(mailer->answer(MailOutcome::sent));
    settle();
    EXPECT_EQ(resultDialog(), nullptr);
    EXPECT_EQ(router.location(), "/help");
}

TEST_F(FeedbackScreenTest, FormStartsAfreshOnEveryVisit) {
    openForm();
    fill("learner@example.org", "Text");
    click(find<QRadioButton>("otherType"));
    router.pop();
    // Pushing the route again builds a new page, so nothing typed before survives.
    router.push("/feedback");
    settle();
    EXPECT_TRUE(find<QLineEdit>("emailField")->text().isEmpty());
    EXPECT_TRUE(find<QPlainTextEdit>("descriptionField")->toPlainText().isEmpty());
    EXPECT_TRUE(find<QRadioButton>("suggestionType")->isChecked());
}

}  // namespace
}  // namespace trainer
