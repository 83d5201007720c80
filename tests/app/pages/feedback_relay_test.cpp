// Both kinds of feedback mail, sent for real from their screens through a local relay on
// loopback (STARTTLS, then a login): the subjects and bodies as the relay received them, and
// what both forms say when the relay never confirms the message it took.

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QThreadPool>

#include "app/feedback/feedback_sender.h"
#include "app/run/question_feedback_dialog.h"
#include "app/widgets/bottom_message.h"
#include "app/widgets/confirm_dialog.h"
#include "app/widgets/primary_button.h"
#include "domain/config/app_config.h"
#include "domain/mail/feedback_service.h"
#include "tests/app/support/screen_fixture.h"
#include "tests/support/growing_response_bound.h"
#include "tests/support/smtp_test_server.h"
#include "tests/support/state_wait.h"

namespace trainer {
namespace {

using testing::SmtpTestServer;

// Replaces the screen fixture's mailer with the background mailer, so each submit goes through the
// real send path to an SmtpTestServer whose relay settings stay installed for the whole test; the
// options let derived fixtures make the server misbehave.
class FeedbackThroughTheRelay : public testing::ScreenFixture {
protected:
    explicit FeedbackThroughTheRelay(testing::SmtpServerOptions options = {})
        : server(std::move(options)) {
        context.feedback = std::make_shared<BackgroundFeedbackMailer>();
        FeedbackService::setSmtpServer(server.relaySettings());
    }
    ~FeedbackThroughTheRelay() override {
        // Waits for every worker send to finish before the relay is cleared; the server member is
        // destroyed only after this body, so no send is left talking to a relay that has gone.
        QThreadPool::globalInstance()->waitForDone();
        FeedbackService::setSmtpServer(std::nullopt);
    }

    // Settles on every poll so that posted callbacks and dialog openings run while waiting;
    // without it the condition could not change.
    bool waitFor(const std::function<bool()>& condition) {
        return QTest::qWaitFor(
            [&] {
                settle();
                return condition();
            },
            testing::kStateWaitMilliseconds);
    }

    // The relay's body: the labelled lines, "Description:" and the text, each line ended by CR LF.
    static std::string expectedBody(const std::string& type, const std::string& screen,
                                    const std::string& app, const std::string& version,
                                    const std::string& description) {
        // For example, type bug and a description of a, newline, b give a body ending in
        // "Description:\r\na\r\nb\r\n": each newline becomes CR LF and one more CR LF ends the
        // text.
        std::string body = "From: learner@trainer.example\r\nType: " + type +
                           "\r\nScreen: " + screen + "\r\nApp: " + app + "\r\nVersion: " + version +
                           "\r\nSystem: windows\r\n\r\nDescription:\r\n";
        for (const char c : description) {
            body += c == '\n' ? std::string("\r\n") : std::string(1, c);
        }
        return body + "\r\n";
    }

    // The feedback page, opened from the help page as a learner reaches it.
    void openFeedbackPage() {
        router.go("/help", std::string("dashboard"));
        settle();
        click(find<QPushButton>("feedbackButton"));
        settle();
    }

    // Submits the page's form and returns the text of the dialog that tells the outcome, once
    // closed.
    QString submitFeedbackPage() {
        click(find<PrimaryButton>("submitFeedbackButton")->button());
        // Returns an empty string when no result dialog appears in time, so the caller's
        // comparison fails instead of touching a null dialog.
        if (!waitFor([] { return openDialog<ConfirmDialog>("feedbackResultDialog"); })) {
            return {};
        }
        auto* result = openDialog<ConfirmDialog>("feedbackResultDialog");
        const QString text = result->findChild<QLabel*>("confirmDialogText")->text();
        // The result dialog has only a cancel button, and pressing it closes the dialog.
        click(result->cancelButton());
        settle();
        return text;
    }

    // Submits the report and returns the bottom message that tells the outcome, hidden again.
    QStringList submitReport(QuestionFeedbackDialog* report) {
        auto* submit = report->findChild<QPushButton*>("submitButton");
        click(submit);
        // The submit button is enabled again once the send has answered, which marks the moment
        // the bottom message is shown.
        if (!waitFor([&] { return submit->isEnabled(); })) {
            return {};
        }
        const QStringList shown = bottomMessages();
        // Hiding the message keeps it out of the next submit's check.
        BottomMessageQueue::hideCurrent(report);
        return shown;
    }

    SmtpTestServer server;
};

class FeedbackThroughAStalledRelay : public FeedbackThroughTheRelay {
protected:
    // The relay goes silent after the DATA step, so it receives the message but never answers its
    // end.
    FeedbackThroughAStalledRelay() : FeedbackThroughTheRelay({.silentAfter = "DATA"}) {}
};

TEST_F(FeedbackThroughTheRelay, DeliversTheFormAndTheQuestionReport) {
    openFeedbackPage();
    ASSERT_EQ(router.location(), "/feedback");
    find<QLineEdit>("emailField")->setText("learner@example.org");
    // The lone-dot line checks that a line holding only a dot reaches the relay's recorded body
    // unchanged.
    find<QPlainTextEdit>("descriptionField")->setPlainText("The timer stops.\n.\nLast line");
    click(find<QRadioButton>("bugType"));
    click(find<PrimaryButton>("submitFeedbackButton")->button());
    ASSERT_TRUE(waitFor([] { return openDialog<ConfirmDialog>("feedbackResultDialog"); }));
    auto* result = openDialog<ConfirmDialog>("feedbackResultDialog");
    EXPECT_EQ(result->findChild<QLabel*>("confirmDialogText")->text(),
              "Thank you! Your feedback has been sent.");
    click(result->cancelButton());
    settle();
    // Closing the success dialog leaves the feedback page and returns to the help page it came
    // from.
    EXPECT_EQ(router.location(), "/help");

    QPointer<QuestionFeedbackDialog> report =
        QuestionFeedbackDialog::ask(currentPage(), context, 42, 8);
    click(report->findChild<QRadioButton*>("technicalReason"));
    report->findChild<QPlainTextEdit*>("commentField")->setPlainText("First\n.\nThird");
    click(report->findChild<QPushButton*>("submitButton"));
    // On success the dialog closes itself, and the QPointer becomes null once the dialog is
    // deleted.
    ASSERT_TRUE(waitFor([&] { return report == nullptr; }));
    EXPECT_EQ(bottomMessages(), QStringList{"Thank you! Your report has been sent."});

    const auto mails = server.mails();
    ASSERT_EQ(mails.size(), 2u);
    const AppConfig& config = AppConfig::instance();
    EXPECT_EQ(mails[0]["subject"], "App Feedback: bug");
    // The page chose no screen, so Screen reads Not specified; the app name and version come from
    // the configuration.
    EXPECT_EQ(mails[0]["body"],
              expectedBody("bug", "Not specified", config.appName(), config.appVersion(),
                           "The timer stops.\n.\nLast line"));
    EXPECT_EQ(mails[1]["subject"], "App Feedback: Question Feedback");
    // Unlike the page, the report carries a fixed app name and an unspecified version, and its
    // description is built from the reason, the comment and both ids, each line ended by a
    // newline.
    EXPECT_EQ(mails[1]["body"], expectedBody("Question Feedback", "Quiz Question Feedback Dialog",
                                             "Lumora", "Not specified",
                                             "Reason: Technical problem\nComment: First\n.\nThird\n"
                                             "Question ID: 42\nQuiz ID: 8\n"));
    for (const auto& mail : mails) {
        // Checks that every line the relay received ended in CR LF, not just the lines of the
        // parsed body.
        EXPECT_TRUE(mail["rawLinesEndInCrLf"]);
    }
}

TEST_F(FeedbackThroughTheRelay, RefusedLoginTellsBothFormsThatTheMailSettingsNeedAttention) {
    // Relay settings with a password the relay refuses; the refused login must be reported as a
    // settings problem, not as a failure worth retrying.
    FeedbackService::setSmtpServer(server.relaySettings("wrong-password-1"));
    openFeedbackPage();
    find<QLineEdit>("emailField")->setText("learner@example.org");
    find<QPlainTextEdit>("descriptionField")->setPlainText("The timer stops.");
    EXPECT_EQ(submitFeedbackPage(),
              "Your feedback could not be sent: the mail settings of this installation need "
              "attention. Please tell whoever looks after the trainer here; trying again will not "
              "help until they are corrected.");
    // The page keeps its input after the settings failure.
    EXPECT_EQ(find<QPlainTextEdit>("descriptionField")->toPlainText(), "The timer stops.");

    QPointer<QuestionFeedbackDialog> report =
        QuestionFeedbackDialog::ask(currentPage(), context, 42, 8);
    click(report->findChild<QRadioButton*>("technicalReason"));
    report->findChild<QPlainTextEdit*>("commentField")->setPlainText("The timer stops.");
    EXPECT_EQ(submitReport(report),
              QStringList{"The report could not be sent: the mail settings of this installation "
                          "need attention. Please tell whoever looks after the trainer here."});
    // The report stays open with its input; checking the QPointer first keeps a deleted dialog
    // from being touched.
    EXPECT_TRUE(report && report->isVisible());
    // With the login refused, the relay accepted nothing.
    EXPECT_TRUE(server.mails().empty());
}

// The relay keeps the message but never answers its final dot: the mail arrives, unconfirmed.
TEST_F(FeedbackThroughAStalledRelay, BothFormsSayTheFeedbackMayHaveBeenSentAndKeepTheInput) {
    openFeedbackPage();
    find<QLineEdit>("emailField")->setText("learner@example.org");
    find<QPlainTextEdit>("descriptionField")->setPlainText("The timer stops.");
    QString pageText;
    // Each attempt installs the relay settings the helper supplies and submits the page again; the
    // assertion requires the helper to report that the relay heard a message within four seconds.
    ASSERT_TRUE(testing::sendUntilTheRelayHears(server, std::chrono::seconds(4),
                                                testing::eventHeard("message"),
                                                [&](const SmtpRelaySettings& relay) {
                                                    FeedbackService::setSmtpServer(relay);
                                                    pageText = submitFeedbackPage();
                                                }));
    EXPECT_EQ(pageText,
              "Your feedback may have been sent: the mail server took it but did not confirm it "
              "in time. Please check with the support team whether it arrived before you send it "
              "again.");
    // An unconfirmed send keeps the page and its input, as a failure does.
    EXPECT_EQ(router.location(), "/feedback");
    EXPECT_EQ(find<QPlainTextEdit>("descriptionField")->toPlainText(), "The timer stops.");

    QPointer<QuestionFeedbackDialog> report =
        QuestionFeedbackDialog::ask(currentPage(), context, 42, 8);
    click(report->findChild<QRadioButton*>("technicalReason"));
    report->findChild<QPlainTextEdit*>("commentField")->setPlainText("The timer stops.");
    QStringList reportMessages;
    ASSERT_TRUE(testing::sendUntilTheRelayHears(server, std::chrono::seconds(4),
                                                testing::eventHeard("message"),
                                                [&](const SmtpRelaySettings& relay) {
                                                    FeedbackService::setSmtpServer(relay);
                                                    reportMessages = submitReport(report);
                                                }));
    EXPECT_EQ(reportMessages, QStringList{"The report may have been sent, but the mail server did "
                                          "not confirm it. Please check with the support team "
                                          "before you send it again."});
    ASSERT_TRUE(report && report->isVisible());
    EXPECT_EQ(report->findChild<QPlainTextEdit*>("commentField")->toPlainText(),
              "The timer stops.");

    const auto mails = server.mails();
    // Attempts may repeat, so the relay can hold more than two mails; only the first and the last
    // are checked.
    ASSERT_GE(mails.size(), 2u) << "the relay kept what it never confirmed";
    // The page's type was left at its default, which is sent as suggestion.
    EXPECT_EQ(mails.front()["subject"], "App Feedback: suggestion");
    EXPECT_EQ(mails.back()["subject"], "App Feedback: Question Feedback");
}

}  // namespace
}  // namespace trainer
