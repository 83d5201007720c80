// The report on one question: submit only with a reason and a comment, the exact report text, a
// busy submit that sends once, and a dialog that keeps its input after a failure and closes
// after a success, its answer acted on only while it is open.

#include "app/run/question_feedback_dialog.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <ostream>

#include "tests/app/support/screen_fixture.h"

namespace trainer {
namespace {

// Each test opens the feedback dialog for question 42 of quiz 8 over the help page and finds its
// parts by object name. The fixture's mailer records each mail it is handed and holds back its
// answer until a test calls answer() with an outcome, so a test can look at the busy dialog while
// the send is pending and then choose what became of it. Results are read from the mailer's mails,
// from bottomMessages and from the router's location.
class QuestionFeedbackTest : public testing::ScreenFixture {
protected:
    // The page is taken only after settle, so the dialog opens over the help page that is actually
    // shown.
    QuestionFeedbackTest() {
        router.go("/help", std::string("start-quiz"));
        settle();
        page = currentPage();
        dialog = QuestionFeedbackDialog::ask(page, context, 42, 8);
        settle();
    }

    // Once the dialog is gone this gives null instead of a dangling pointer. submit() and
    // comment() still use the result unchecked, so they are called only while the dialog exists.
    template <class T>
    T* part(const char* name) const {
        return dialog ? dialog->findChild<T*>(name) : nullptr;
    }
    QPushButton* submit() const { return part<QPushButton>("submitButton"); }
    void choose(const char* reason) { click(part<QRadioButton>(reason)); }
    void comment(const QString& text) { part<QPlainTextEdit>("commentField")->setPlainText(text); }
    // Nothing answers the mailer here, so the send stays pending and the dialog stays busy until a
    // test calls mailer->answer.
    void fillAndSubmit() {
        choose("unclearReason");
        comment("The second answer is cut off.");
        click(submit());
        settle();
    }
    bool isOpen() const { return dialog && dialog->isVisible(); }

    QWidget* page = nullptr;
    // QPointer turns null when the dialog is destroyed, which is how SuccessClosesOnlyTheDialog
    // sees that the dialog deleted itself.
    QPointer<QuestionFeedbackDialog> dialog;
};

TEST_F(QuestionFeedbackTest, OpensWithSubmitDisabledAndTheCommentRequired) {
    ASSERT_TRUE(isOpen());
    EXPECT_FALSE(submit()->isEnabled());
    auto* required = part<QLabel>("commentRequired");
    EXPECT_TRUE(required->isVisible());
    EXPECT_EQ(required->text(), "Please add a comment.");
    QStringList reasons;
    for (const char* name : {"unclearReason", "ambiguousReason", "explanationReason",
                             "technicalReason", "otherReason"}) {
        auto* button = part<QRadioButton>(name);
        ASSERT_NE(button, nullptr) << name;
        EXPECT_FALSE(button->isChecked()) << name;
        reasons << button->text();
    }
    EXPECT_EQ(reasons, QStringList({"The question is unclear", "More than one answer seems right",
                                    "The explanation is wrong or missing", "Technical problem",
                                    "Something else"}));
    EXPECT_EQ(part<QToolButton>("closeButton")->accessibleName(), "Close");
    EXPECT_EQ(part<QToolButton>("closeButton")->toolTip(), "Close");
    // Integer arithmetic gives the limit: a window 800 high allows a dialog at most 640 high.
    EXPECT_LE(dialog->maximumHeight(), page->window()->height() * 8 / 10);
    EXPECT_LE(dialog->maximumWidth(), page->window()->width());
    EXPECT_TRUE(dialog->windowTitle().isEmpty());
    saveScreenshots("question-feedback", dialog);
}

// reason is the object name of the radio button to check, and submitEnabled is expected both of
// the button and of isValid.
struct InputCase {
    const char* name;
    const char* reason;  // none: no reason chosen
    const char* comment;
    bool submitEnabled;
};

void PrintTo(const InputCase& c, std::ostream* out) {
    *out << c.name;
}

class QuestionFeedbackInput : public QuestionFeedbackTest,
                              public ::testing::WithParamInterface<InputCase> {};

TEST_P(QuestionFeedbackInput, EnablesSubmitOnlyWithAReasonAndAComment) {
    const InputCase& c = GetParam();
    if (c.reason != nullptr) {
        choose(c.reason);
    }
    comment(c.comment);
    EXPECT_EQ(submit()->isEnabled(), c.submitEnabled);
    EXPECT_EQ(dialog->isValid(), c.submitEnabled);
    // The hint depends on the trimmed comment alone, whatever the reason. It shows in reasonAlone
    // and reasonAndBlanks and is hidden in commentAlone.
    EXPECT_EQ(part<QLabel>("commentRequired")->isVisible(), QString(c.comment).trimmed().isEmpty());
    // Calling submitFeedback directly goes round the disabled button, so the mail count shows that
    // the dialog itself refuses an incomplete form.
    dialog->submitFeedback();
    EXPECT_EQ(mailer->mails.size(), c.submitEnabled ? 1u : 0u)
        << "an incomplete form sends nothing";
}

INSTANTIATE_TEST_SUITE_P(
    ReasonAndComment, QuestionFeedbackInput,
    ::testing::Values(InputCase{"reasonAlone", "technicalReason", "", false},
                      InputCase{"commentAlone", nullptr, "Typo in the question", false},
                      InputCase{"reasonAndBlanks", "otherReason", "  \n\t ", false},
                      InputCase{"reasonAndComment", "ambiguousReason", "Both B and C fit", true}),
    [](const ::testing::TestParamInfo<InputCase>& info) { return info.param.name; });

TEST_F(QuestionFeedbackTest, SendsTheReportTextWithTheDialogsScreenAndType) {
    choose("ambiguousReason");
    comment("  Both B and C fit.\nSee the second line.  \n");
    click(submit());
    settle();
    ASSERT_EQ(mailer->mails.size(), 1u);
    const FeedbackMail& mail = mailer->mails.front();
    // The comment is trimmed at both ends while its inner line break stays. The reason line
    // carries the radio button's text, and each line, the last included, ends in a line break.
    EXPECT_EQ(mail.message,
              "Reason: More than one answer seems right\nComment: Both B and C fit.\n"
              "See the second line.\nQuestion ID: 42\nQuiz ID: 8\n");
    EXPECT_EQ(mail.screen, "Quiz Question Feedback Dialog");
    EXPECT_EQ(mail.type, "Question Feedback");
    EXPECT_EQ(mail.details.appName, std::nullopt);
    EXPECT_EQ(mail.details.appVersion, std::nullopt);
}

TEST_F(QuestionFeedbackTest, ReasonLineIsInTheInterfaceLanguage) {
    setLanguage("de");
    EXPECT_EQ(part<QLabel>("commentRequired")->text(), "Bitte geben Sie einen Kommentar ein.");
    choose("explanationReason");
    comment("Die Erklärung nennt die falsche Schicht.");
    // messageText builds the report without sending it. The "Reason:" and "Comment:" labels stay
    // in English, while the reason itself is translated.
    EXPECT_EQ(dialog->messageText(),
              "Reason: Die Erklärung ist falsch oder fehlt\n"
              "Comment: Die Erklärung nennt die falsche Schicht.\nQuestion ID: 42\nQuiz ID: 8\n");
    saveScreenshots("question-feedback-de", dialog);
}

TEST_F(QuestionFeedbackTest, SubmitIsBusyUntilTheAnswerAndSendsOnce) {
    fillAndSubmit();
    saveScreenshots("question-feedback-sending", dialog);
    EXPECT_FALSE(submit()->isEnabled());
    EXPECT_TRUE(part<QWidget>("sendingSpinner")->isVisible());
    // Both a click on the disabled button and a direct call are tried while the send is pending.
    // One mail and one waiting answer show that neither started a second send.
    QTest::mouseClick(submit(), Qt::LeftButton);
    dialog->submitFeedback();
    settle();
    EXPECT_EQ(mailer->mails.size(), 1u);
    EXPECT_EQ(mailer->waiting(), 1u);
}

TEST_F(QuestionFeedbackTest, FailureKeepsTheDialogAndItsInput) {
    fillAndSubmit();
    ASSERT_TRUE(mailer->answer(MailOutcome::notSent));
    settle();
    ASSERT_TRUE(isOpen());
    EXPECT_EQ(bottomMessages(), QStringList{"The report could not be sent. Please try again."});
    EXPECT_TRUE(part<QRadioButton>("unclearReason")->isChecked());
    EXPECT_EQ(part<QPlainTextEdit>("commentField")->toPlainText(), "The second answer is cut off.");
    EXPECT_TRUE(submit()->isEnabled());
    EXPECT_FALSE(part<QWidget>("sendingSpinner")->isVisible());

    // After a failure the kept input can be sent again, which hands the mailer a second mail.
    click(submit());
    settle();
    EXPECT_EQ(mailer->mails.size(), 2u);
}

// A report that went out unconfirmed, or failed on the installation's mail settings, is told
// apart from one that failed; either way the dialog stays open with its input.
struct UnsentCase {
    // The language is set before the form is filled, so the bottom message comes in that language.
    const char* name;
    MailOutcome outcome;
    const char* language;
    const char* message;
};

void PrintTo(const UnsentCase& c, std::ostream* out) {
    *out << c.name;
}

class QuestionFeedbackUnsent : public QuestionFeedbackTest,
                               public ::testing::WithParamInterface<UnsentCase> {};

TEST_P(QuestionFeedbackUnsent, SaysWhatBecameOfTheReportAndKeepsTheInput) {
    const UnsentCase& c = GetParam();
    setLanguage(c.language);
    fillAndSubmit();
    ASSERT_TRUE(mailer->answer(c.outcome));
    settle();
    ASSERT_TRUE(isOpen());
    EXPECT_EQ(bottomMessages(), QStringList{c.message});
    EXPECT_TRUE(part<QRadioButton>("unclearReason")->isChecked());
    EXPECT_EQ(part<QPlainTextEdit>("commentField")->toPlainText(), "The second answer is cut off.");
    EXPECT_TRUE(submit()->isEnabled());
}

// The English notSent message is checked in FailureKeepsTheDialogAndItsInput, so only its German
// one is listed here.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, QuestionFeedbackUnsent,
    ::testing::Values(
        UnsentCase{"notSentInGerman", MailOutcome::notSent, "de",
                   "Die Meldung konnte nicht gesendet werden. Bitte versuchen Sie es erneut."},
        UnsentCase{"mayHaveBeenSent", MailOutcome::mayHaveBeenSent, "en",
                   "The report may have been sent, but the mail server did not confirm it. Please "
                   "check with the support team before you send it again."},
        UnsentCase{"mayHaveBeenSentInGerman", MailOutcome::mayHaveBeenSent, "de",
                   "Die Meldung wurde möglicherweise gesendet, aber der Mailserver hat sie nicht "
                   "bestätigt. Bitte fragen Sie beim Support nach, bevor Sie sie erneut senden."},
        UnsentCase{"settingsNeedAttention", MailOutcome::settingsNeedAttention, "en",
                   "The report could not be sent: the mail settings of this installation need "
                   "attention. Please tell whoever looks after the trainer here."},
        UnsentCase{"settingsNeedAttentionInGerman", MailOutcome::settingsNeedAttention, "de",
                   "Die Meldung konnte nicht gesendet werden: Die Mail-Einstellungen dieser "
                   "Installation müssen überprüft werden. Bitte wenden Sie sich an die Person, die "
                   "das Programm bei Ihnen betreut."}),
    [](const ::testing::TestParamInfo<UnsentCase>& info) { return info.param.name; });

TEST_F(QuestionFeedbackTest, SuccessClosesOnlyTheDialog) {
    fillAndSubmit();
    ASSERT_TRUE(mailer->answer(MailOutcome::sent));
    settle();
    EXPECT_FALSE(isOpen());
    // The dialog is deleted once closed, and only the bottom message stays on the page that was
    // under it.
    EXPECT_EQ(dialog, nullptr) << "the dialog goes once closed";
    EXPECT_EQ(bottomMessages(), QStringList{"Thank you! Your report has been sent."});
    EXPECT_EQ(currentPage(), page);
    EXPECT_EQ(router.location(), "/help");
}

TEST_F(QuestionFeedbackTest, ClosingSendsNothingAndDropsALaterAnswer) {
    click(part<QPushButton>("cancelButton"));
    settle();
    EXPECT_FALSE(isOpen());
    EXPECT_TRUE(mailer->mails.empty());

    dialog = QuestionFeedbackDialog::ask(page, context, 42, 8);
    settle();
    fillAndSubmit();
    // Closing while the send is pending drops the later answer: even a successful one shows no
    // message and leaves the page as it was.
    click(part<QToolButton>("closeButton"));
    settle();
    EXPECT_FALSE(isOpen());
    ASSERT_TRUE(mailer->answer(MailOutcome::sent));
    settle();
    EXPECT_TRUE(bottomMessages().isEmpty());
    EXPECT_EQ(currentPage(), page);
}

}  // namespace
}  // namespace trainer
