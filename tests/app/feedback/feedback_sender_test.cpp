/*
 * Checks the asynchronous feedback send: submitFeedbackAsync runs the mail send on a thread-pool
 * worker and delivers its MailOutcome to a callback on the thread of the given context object. The
 * fixture installs a configuration and swaps the log sink for one that records the thread of each
 * log record, which is how the tests learn where the send ran. TearDown waits for the pool before
 * it restores the sink, clears the relay and drops the configuration, so no worker outlives the
 * state it reads.
 */
#include "app/feedback/feedback_sender.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <QThread>
#include <QThreadPool>
#include <atomic>

#include "domain/config/app_config.h"
#include "domain/support/log.h"
#include "tests/support/smtp_test_server.h"
#include "tests/support/state_wait.h"

namespace trainer {
namespace {

using testing::SmtpTestServer;

struct Outcome {
    std::optional<MailOutcome> sent;
    QThread* thread = nullptr;
};

class FeedbackSender : public ::testing::Test {
protected:
    void SetUp() override {
        AppConfig::setInstanceForTesting(std::make_unique<AppConfig>("Esterby", "/tmp"));
        // The sink may be called from the worker, hence the atomic field; the last writer wins, so
        // with one send it holds that send's thread.
        m_previousSink =
            log::setSink([this](const log::Record&) { m_sendThread = QThread::currentThread(); });
    }
    void TearDown() override {
        // Waiting first keeps a still-running send from logging into the restored sink or reading
        // a cleared relay.
        QThreadPool::globalInstance()->waitForDone();
        log::setSink(std::move(m_previousSink));
        FeedbackService::setSmtpServer(std::nullopt);
        AppConfig::setInstanceForTesting(nullptr);
    }

    void submit(QObject* context, Outcome& outcome) {
        submitFeedbackAsync(context, "Die Erklärung fehlt.", std::nullopt, "Bug",
                            {.appName = "Esterby", .appVersion = "1.07"},
                            [&outcome](MailOutcome sent) {
                                outcome.sent = sent;
                                outcome.thread = QThread::currentThread();
                            });
    }

    std::atomic<QThread*> m_sendThread = nullptr;
    log::Sink m_previousSink;
};

TEST_F(FeedbackSender, SendsOnAWorkerAndReportsOnTheUiThread) {
    const SmtpTestServer server;
    FeedbackService::setSmtpServer(server.relaySettings());
    QObject screen;
    Outcome outcome;

    submit(&screen, outcome);
    // The result is posted back, not delivered inside submit, so nothing is set until events are
    // processed.
    EXPECT_FALSE(outcome.sent) << "the result came back before the event loop ran";

    ASSERT_TRUE(
        QTest::qWaitFor([&] { return outcome.sent.has_value(); }, testing::kStateWaitMilliseconds));
    EXPECT_EQ(*outcome.sent, MailOutcome::sent);
    EXPECT_EQ(outcome.thread, QCoreApplication::instance()->thread());
    EXPECT_NE(m_sendThread.load(), nullptr);
    EXPECT_NE(m_sendThread.load(), QCoreApplication::instance()->thread());
    EXPECT_EQ(server.mails().size(), 1u);
}

// This test installs no relay, so the send fails and must still report notSent on the main thread.
TEST_F(FeedbackSender, ReportsAFailedSendAsNotSent) {
    QObject screen;
    Outcome outcome;
    submit(&screen, outcome);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return outcome.sent.has_value(); }, testing::kStateWaitMilliseconds));
    EXPECT_EQ(*outcome.sent, MailOutcome::notSent);
    EXPECT_EQ(outcome.thread, QCoreApplication::instance()->thread());
}

TEST_F(FeedbackSender, SkipsTheCallbackWhenItsContextIsGone) {
    auto* screen = new QObject;
    Outcome outcome;
    submit(screen, outcome);
    // Deleting the context before any event processing is the case under test: the queued result
    // must be discarded.
    delete screen;

    // Waiting for the pool means the send has finished and logged, so the later check tests
    // delivery rather than timing.
    QThreadPool::globalInstance()->waitForDone();
    ASSERT_NE(m_sendThread.load(), nullptr) << "the send did not run";
    // Delivers anything posted to the main thread; a callback that survived the context's deletion
    // would fill outcome here.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    EXPECT_FALSE(outcome.sent);
}

}  // namespace
}  // namespace trainer
