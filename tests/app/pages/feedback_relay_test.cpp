// Both kinds of feedback mail, sent for real from their screens through a local relay on
// loopback (STARTTLS, then a login): the subjects and bodies as the relay received them.

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QThreadPool>

#include "app/feedback/feedback_sender.h"
#include "app/run/question_feedback_dialog.h"
#include "app/widgets/confirm_dialog.h"
#include "app/widgets/primary_button.h"
#include "domain/config/app_config.h"
#include "domain/mail/feedback_service.h"
#include "tests/app/support/screen_fixture.h"
#include "tests/support/smtp_test_server.h"
#include "tests/support/state_wait.h"

namespace trainer {
namespace {

using testing::SmtpTestServer;

class FeedbackThroughTheRelay : public testing::ScreenFixture {
protected:
    FeedbackThroughTheRelay() {
        context.feedback = std::make_shared<BackgroundFeedbackMailer>();
        FeedbackService::setSmtpServer(server.relaySettings());
    }
    ~FeedbackThroughTheRelay() override {
        QThreadPool::globalInstance()->waitForDone();
        FeedbackService::setSmtpServer(std::nullopt);
    }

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
        std::string body = "From: learner@trainer.example\r\nType: " + type +
                           "\r\nScreen: " + screen + "\r\nApp: " + app + "\r\nVersion: " + version +
                           "\r\nSystem: windows\r\n\r\nDescription:\r\n";
        for (const char c : description) {
            body += c == '\n' ? std::string("\r\n") : std::string(1, c);
        }
        return body + "\r\n";
    }

    SmtpTestServer server;
};

TEST_F(FeedbackThroughTheRelay, DeliversTheFormAndTheQuestionReport) {
    router.go("/help", std::string("dashboard"));
    settle();
    click(find<QPushButton>("feedbackButton"));
    settle();
    ASSERT_EQ(router.location(), "/feedback");
    find<QLineEdit>("emailField")->setText("learner@example.org");
    find<QPlainTextEdit>("descriptionField")->setPlainText("The timer stops.\n.\nLast line");
    click(find<QRadioButton>("bugType"));
    click(find<PrimaryButton>("submitFeedbackButton")->button());
    ASSERT_TRUE(waitFor([] { return openDialog<ConfirmDialog>("feedbackResultDialog"); }));
    auto* result = openDialog<ConfirmDialog>("feedbackResultDialog");
    EXPECT_EQ(result->findChild<QLabel*>("confirmDialogText")->text(),
              "Thank you! Your feedback has been sent.");
    click(result->cancelButton());
    settle();
    EXPECT_EQ(router.location(), "/help");

    QPointer<QuestionFeedbackDialog> report =
        QuestionFeedbackDialog::ask(currentPage(), context, 42, 8);
    click(report->findChild<QRadioButton*>("technicalReason"));
    report->findChild<QPlainTextEdit*>("commentField")->setPlainText("First\n.\nThird");
    click(report->findChild<QPushButton*>("submitButton"));
    ASSERT_TRUE(waitFor([&] { return report == nullptr; }));
    EXPECT_EQ(bottomMessages(), QStringList{"Thank you! Your report has been sent."});

    const auto mails = server.mails();
    ASSERT_EQ(mails.size(), 2u);
    const AppConfig& config = AppConfig::instance();
    EXPECT_EQ(mails[0]["subject"], "App Feedback: bug");
    EXPECT_EQ(mails[0]["body"],
              expectedBody("bug", "Not specified", config.appName(), config.appVersion(),
                           "The timer stops.\n.\nLast line"));
    EXPECT_EQ(mails[1]["subject"], "App Feedback: Question Feedback");
    EXPECT_EQ(mails[1]["body"], expectedBody("Question Feedback", "Quiz Question Feedback Dialog",
                                             "Lumora", "Not specified",
                                             "Reason: Technical problem\nComment: First\n.\nThird\n"
                                             "Question ID: 42\nQuiz ID: 8\n"));
    for (const auto& mail : mails) {
        EXPECT_TRUE(mail["rawLinesEndInCrLf"]);
    }
}

}  // namespace
}  // namespace trainer
