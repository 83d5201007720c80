/*
 * These tests check FeedbackService against SmtpTestServer, a local relay that records
 * connections, commands, logins and received mails as JSON events. feedbackBody builds the
 * plain-text report, setSmtpServer installs relay settings as state shared by later calls, and
 * submitFeedback sends the report and reports a MailOutcome. The outcome separates a sent mail, a
 * plain failure, a failure that needs new mail settings, and a message the relay took without
 * confirming. Each test installs an AppConfig instance first, and teardown clears both the relay
 * and the config. Parameterised suites walk through relay behaviours, refusals at each dialogue
 * step, and silence part-way through.
 */
#include "domain/mail/feedback_service.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <regex>

#include "domain/config/app_config.h"
#include "domain/mail/mime_encoding.h"
#include "tests/support/growing_response_bound.h"
#include "tests/support/log_capture.h"
#include "tests/support/smtp_test_server.h"
#include "tests/support/state_wait.h"

namespace trainer {
namespace {

using testing::LogCapture;
using testing::SmtpServerOptions;
using testing::SmtpTestServer;

class FeedbackServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // submitFeedback refuses to send while no AppConfig instance exists, as the last test
        // shows, so every fixture test starts with one.
        AppConfig::setInstanceForTesting(std::make_unique<AppConfig>("Esterby", "/tmp"));
    }
    void TearDown() override {
        // The relay settings outlive each test. Resetting them keeps a later test, such as the one
        // expecting no relay, from reaching a server that has already been destroyed.
        FeedbackService::setSmtpServer(std::nullopt);
        AppConfig::setInstanceForTesting(nullptr);
        // Run after every fixture test, failed sends included, so each scenario also proves that
        // the relay password never reaches the log.
        for (const std::string& line : m_log.lines()) {
            EXPECT_EQ(line.find(SmtpTestServer::kPassword), std::string::npos) << line;
        }
    }

    MailOutcome submitSample() {
        // A fixed report with no screen and the default app details, used wherever only the
        // relay's behaviour matters.
        return FeedbackService::submitFeedback("Text", std::nullopt, "Bug");
    }

    LogCapture m_log;
};

TEST(FeedbackBody, FillsMissingLinesWithTheirDefaults) {
    // Missing details take defaults: no screen and empty app details give "Not specified" lines
    // and a default app name. The message keeps its own line breaks, and the body always ends with
    // a newline.
    EXPECT_EQ(FeedbackService::feedbackBody("learner@trainer.example", "Zeile eins\nZeile zwei",
                                            std::nullopt, "Bug", {}),
              "From: learner@trainer.example\nType: Bug\nScreen: Not specified\nApp: Lumora\n"
              "Version: Not specified\nSystem: windows\n\nDescription:\nZeile eins\nZeile zwei\n");
    // An empty description still leaves the "Description:" heading followed by an empty line.
    EXPECT_EQ(FeedbackService::feedbackBody(
                  "s@x.example", "", std::string("Quiz Question Feedback Dialog"),
                  "Question Feedback", {.appName = "Esterby", .appVersion = "1.07"}),
              "From: s@x.example\nType: Question Feedback\nScreen: Quiz Question Feedback Dialog\n"
              "App: Esterby\nVersion: 1.07\nSystem: windows\n\nDescription:\n\n");
    // A given but empty screen is not a missing one.
    EXPECT_NE(FeedbackService::feedbackBody("s@x.example", "m", std::string(), "T", {})
                  .find("\nScreen: \n"),
              std::string::npos);
}

TEST_F(FeedbackServiceTest, AcceptedMailKeepsNamesAddressesAndUmlauts) {
    const SmtpTestServer server;
    FeedbackService::setSmtpServer(server.relaySettings());
    // Non-ASCII letters, guillemets and a dash check that UTF-8 survives intact in both the
    // subject and the body.
    const std::string message = "Frage 12: »Prüfungsgröße« ist falsch.\nÄnderung bitte – danke!";

    ASSERT_EQ(FeedbackService::submitFeedback(message, std::nullopt, "Fehler über Größe",
                                              {.appName = "Esterby", .appVersion = "1.07"}),
              MailOutcome::sent);

    const auto mails = server.mails();
    ASSERT_EQ(mails.size(), 1u);
    const nlohmann::json& mail = mails[0];
    // The display name stays the same even though the app name passed in differs. Envelope sender,
    // header sender and recipient are all the one support address, while Reply-To carries the
    // learner's address.
    EXPECT_EQ(mail["fromName"], "Lumora Feedback");
    EXPECT_EQ(mail["fromAddress"], "support@esterby.example");
    EXPECT_EQ(mail["envelopeFrom"], "support@esterby.example");
    EXPECT_EQ(mail["envelopeTo"], nlohmann::json::array({"support@esterby.example"}));
    EXPECT_EQ(mail["to"], "support@esterby.example");
    EXPECT_EQ(mail["replyTo"], "learner@trainer.example");
    EXPECT_EQ(mail["subject"], "App Feedback: Fehler über Größe");
    EXPECT_EQ(mail["contentType"], "text/plain");
    EXPECT_EQ(mail["charset"], "utf-8");
    // The received body must equal the text feedbackBody builds, with its line endings converted
    // to CR LF.
    EXPECT_EQ(mail["body"],
              mime::withCrLf(FeedbackService::feedbackBody(
                  "learner@trainer.example", message, std::nullopt, "Fehler über Größe",
                  {.appName = "Esterby", .appVersion = "1.07"})));
    // Set by the recording server when every raw line it received ended in CR LF.
    EXPECT_TRUE(mail["rawLinesEndInCrLf"]);
    EXPECT_NE(mail["date"], "None");
    // The Message-ID's domain is taken from the sender's address domain.
    EXPECT_TRUE(mail["messageId"].get<std::string>().ends_with("@esterby.example>"));
    EXPECT_TRUE(m_log.contains("Message sent: 250"));
}

TEST_F(FeedbackServiceTest, GreetsTheRelayWithAnAddressLiteralInsteadOfTheComputersName) {
    const SmtpTestServer server;
    FeedbackService::setSmtpServer(server.relaySettings());

    ASSERT_EQ(submitSample(), MailOutcome::sent);

    std::vector<std::string> greetings;
    for (const nlohmann::json& command : server.eventsOf("command")) {
        // EHLO and HELO are collected alike, so a fallback greeting would also have to use an
        // address literal.
        if (command["verb"] == "EHLO" || command["verb"] == "HELO") {
            greetings.push_back(command.value("argument", ""));
        }
    }
    ASSERT_EQ(greetings.size(), 2u) << "once in the clear and once after STARTTLS";
    // Accepts a bracketed IPv4 literal or a bracketed "IPv6:" literal.
    const std::regex addressLiteral(R"(\[(\d{1,3}(\.\d{1,3}){3}|IPv6:[0-9A-Fa-f:.]+)\])");
    for (const std::string& greeting : greetings) {
        EXPECT_TRUE(std::regex_match(greeting, addressLiteral)) << greeting;
        // The loopback literal, which over this loopback connection is its own address too.
        EXPECT_EQ(greeting, "[127.0.0.1]");
    }
}

// Relays that differ only in how the server behaves.
struct RelayCase {
    std::string name;
    // The server's default behaviour unless a case changes it.
    SmtpServerOptions server{};
    // Defaults to the password the test server accepts, so only the wrong-password case differs.
    std::string password = SmtpTestServer::kPassword;
    // An empty login list with this default outcome describes a send that never attempted AUTH.
    MailOutcome outcome = MailOutcome::notSent;
    // The mechanisms the client tried, in order, with their outcome.
    std::vector<std::pair<std::string, bool>> logins{};
    // The installation names a CA file that is not there.
    bool caFileMissing = false;
};

// Lets gtest print the case name instead of the raw bytes of the struct.
void PrintTo(const RelayCase& relay, std::ostream* out) {
    *out << relay.name;
}

class FeedbackRelayTest : public FeedbackServiceTest,
                          public ::testing::WithParamInterface<RelayCase> {};

TEST_P(FeedbackRelayTest, SendsOnlyOverAVerifiedSecuredSession) {
    const RelayCase& relay = GetParam();
    const SmtpTestServer server(relay.server);
    SmtpRelaySettings settings = server.relaySettings(relay.password);
    if (relay.caFileMissing) {
        // replace_filename keeps the directory and swaps only the file name, so the settings name
        // a CA file that does not exist next to the real one.
        settings.caFile.replace_filename("missing-ca.pem");
    }
    FeedbackService::setSmtpServer(settings);

    EXPECT_EQ(submitSample(), relay.outcome);
    const bool accepted = relay.outcome == MailOutcome::sent;

    std::vector<std::pair<std::string, bool>> logins;
    for (const nlohmann::json& auth : server.eventsOf("auth")) {
        logins.emplace_back(auth["mechanism"], auth["success"]);
    }
    // Compared in order, so the wrong-password case proves that a refused LOGIN is not followed by
    // another mechanism.
    EXPECT_EQ(logins, relay.logins);
    for (const nlohmann::json& command : server.eventsOf("command")) {
        // Only the greeting, the upgrade and leaving may happen in the clear.
        if (command["verb"] != "EHLO" && command["verb"] != "STARTTLS" &&
            command["verb"] != "QUIT") {
            EXPECT_TRUE(command["tls"]) << command.dump();
        }
    }
    EXPECT_EQ(server.mails().size(), accepted ? 1u : 0u);
    // Without a login the relay is never asked to take a mail.
    const auto commands = server.eventsOf("command");
    // With the default outcome, for example a relay that offers no AUTH, no MAIL command may
    // appear at all.
    const bool mailCommand = std::any_of(commands.begin(), commands.end(),
                                         [](const auto& c) { return c["verb"] == "MAIL"; });
    EXPECT_EQ(mailCommand, accepted);
    EXPECT_TRUE(m_log.contains(accepted ? "Message sent: " : "Error sending feedback: "));
}

// Certificate, STARTTLS and password problems end in settingsNeedAttention, while a relay that
// offers no login at all ends in the plain notSent default.
INSTANTIATE_TEST_SUITE_P(Relays, FeedbackRelayTest,
                         ::testing::Values(RelayCase{.name = "LoginWhenOffered",
                                                     .outcome = MailOutcome::sent,
                                                     .logins = {{"LOGIN", true}}},
                                           RelayCase{.name = "PlainWhenOnlyPlainIsOffered",
                                                     .server = {.mechanisms = "PLAIN"},
                                                     .outcome = MailOutcome::sent,
                                                     .logins = {{"PLAIN", true}}},
                                           RelayCase{.name = "LoginWhenOnlyLoginIsOffered",
                                                     .server = {.mechanisms = "LOGIN"},
                                                     .outcome = MailOutcome::sent,
                                                     .logins = {{"LOGIN", true}}},
                                           RelayCase{.name = "WrongPasswordIsNotRetried",
                                                     .password = "wrong-password-1",
                                                     .outcome = MailOutcome::settingsNeedAttention,
                                                     .logins = {{"LOGIN", false}}},
                                           RelayCase{.name = "RelayWithoutStartTlsGetsNoPassword",
                                                     .server = {.offerStartTls = false},
                                                     .outcome = MailOutcome::settingsNeedAttention},
                                           RelayCase{.name = "RelayOfferingNoLoginGetsNoMail",
                                                     .server = {.offerAuth = false}},
                                           RelayCase{.name = "CertificateFromAForeignCaIsRefused",
                                                     .server = {.certificate = "foreign-ca"},
                                                     .outcome = MailOutcome::settingsNeedAttention},
                                           RelayCase{.name = "CertificateForAnotherHostIsRefused",
                                                     .server = {.certificate = "other-host"},
                                                     .outcome = MailOutcome::settingsNeedAttention},
                                           RelayCase{.name = "MissingCaFileTrustsNoCertificate",
                                                     .outcome = MailOutcome::settingsNeedAttention,
                                                     .caFileMissing = true}),
                         [](const ::testing::TestParamInfo<RelayCase>& info) {
                             return info.param.name;
                         });

TEST_F(FeedbackServiceTest, SilentRelayFailsWithinTheResponseBound) {
    // This server accepts the connection but never sends a single reply.
    const SmtpTestServer server({.silent = true});
    SmtpRelaySettings relay = server.relaySettings();
    // The 2-second bound must make the send end well inside the 5 seconds allowed below.
    relay.responseTimeout = std::chrono::seconds(2);
    FeedbackService::setSmtpServer(relay);

    EXPECT_EQ(submitSample(), MailOutcome::notSent);
    const auto end = std::chrono::steady_clock::now();

    const std::vector<nlohmann::json> connects = server.eventsOf("connect");
    ASSERT_EQ(connects.size(), 1u);
    // Counted from the connection, the silence's start: the machine's time before it is no part
    // of the bound.
    EXPECT_LT(end - SmtpTestServer::timeOf(connects.front()), std::chrono::seconds(5));
    EXPECT_TRUE(
        m_log.contains("Error sending feedback: the relay did not answer within 2 seconds"));
}

TEST_F(FeedbackServiceTest, RejectedRecipientIsReportedWithTheRelaysOwnReply) {
    // Refusing RCPT with the server's default reply, which is the 550 line checked below.
    const SmtpTestServer server({.refuse = "RCPT"});
    FeedbackService::setSmtpServer(server.relaySettings());

    EXPECT_EQ(submitSample(), MailOutcome::notSent);

    EXPECT_TRUE(m_log.contains("Error sending feedback: "));
    EXPECT_TRUE(
        m_log.contains("(550 5.1.1 <support@esterby.example>: Recipient address rejected)"));
    // 221 is SMTP's reply to QUIT; the log must not carry it after a refused recipient.
    EXPECT_FALSE(m_log.contains("221"));
    EXPECT_TRUE(server.mails().empty());
}

// A relay that refuses a step of the dialogue: for good where the account, the relay or the
// addresses of the installation must change first; for now or for the recipient, as any failure.
struct RefusalCase {
    std::string name;
    SmtpServerOptions server;
    MailOutcome outcome;
    // The reply text the relay sends and the log must quote.
    std::string refusal;  // as the log line gives it
};

void PrintTo(const RefusalCase& refusal, std::ostream* out) {
    *out << refusal.name;
}

class FeedbackRefusalTest : public FeedbackServiceTest,
                            public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(FeedbackRefusalTest, TellsWhetherOnlyNewMailSettingsCanMendIt) {
    const RefusalCase& refusal = GetParam();
    const SmtpTestServer server(refusal.server);
    FeedbackService::setSmtpServer(server.relaySettings());

    EXPECT_EQ(submitSample(), refusal.outcome);

    EXPECT_TRUE(m_log.contains("Error sending feedback: "));
    // The reply is expected in parentheses. On failure, all log lines are printed to show what was
    // logged instead.
    EXPECT_TRUE(m_log.contains("(" + refusal.refusal + ")"))
        << ::testing::PrintToString(m_log.lines());
    EXPECT_TRUE(server.mails().empty());
}

// A refusal at RCPT can still need new settings: 553 and 504 replies there behave like refusals of
// the sender or greeting, while the 550 recipient refusal ends in notSent. The outcome therefore
// depends on the reply, not on the step alone. The 451 reply at MAIL is temporary and ends in
// notSent.
INSTANTIATE_TEST_SUITE_P(
    Refusals, FeedbackRefusalTest,
    ::testing::Values(
        RefusalCase{
            "GreetingRefused",
            {.refuse = "EHLO"},
            MailOutcome::settingsNeedAttention,
            "504 5.5.2 <[127.0.0.1]>: Helo command rejected: need fully-qualified hostname"},
        RefusalCase{"SenderRefused",
                    {.refuse = "MAIL"},
                    MailOutcome::settingsNeedAttention,
                    "553 5.7.1 <support@esterby.example>: Sender address rejected: not owned by "
                    "user feedback@relay.example"},
        // Postfix refuses the greeting and the sender at RCPT TO unless told not to wait.
        RefusalCase{"SenderRefusedAtTheRecipient",
                    {.refuse = "RCPT",
                     .refusal = "553 5.7.1 <support@esterby.example>: Sender address rejected: not "
                                "owned by user feedback@relay.example"},
                    MailOutcome::settingsNeedAttention,
                    "553 5.7.1 <support@esterby.example>: Sender address rejected: not owned by "
                    "user feedback@relay.example"},
        RefusalCase{
            "GreetingRefusedAtTheRecipient",
            {.refuse = "RCPT",
             .refusal = "504 5.5.2 <[127.0.0.1]>: Helo command rejected: need "
                        "fully-qualified hostname"},
            MailOutcome::settingsNeedAttention,
            "504 5.5.2 <[127.0.0.1]>: Helo command rejected: need fully-qualified hostname"},
        RefusalCase{"SenderRefusedForNow",
                    {.refuse = "MAIL", .refusal = "451 4.3.0 Temporary lookup failure"},
                    MailOutcome::notSent,
                    "451 4.3.0 Temporary lookup failure"},
        RefusalCase{"RecipientRefused",
                    {.refuse = "RCPT"},
                    MailOutcome::notSent,
                    "550 5.1.1 <support@esterby.example>: Recipient address rejected"}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return info.param.name; });

// A relay that stops answering part-way ends the send after one response bound: the farewell that
// follows is not waited for a second time. Silent before the message, it took no mail; silent
// after the whole message, it may have taken it.
struct SilenceCase {
    std::string name;
    // The command after which the test server stops answering.
    std::string silentAfter;
    // The step the relay leaves unanswered, as it records hearing it.
    std::function<bool(const nlohmann::json&)> unanswered;
    MailOutcome outcome;
    std::string logged;
    // Whether the test server ends up holding the mail.
    bool mailKept;
};

void PrintTo(const SilenceCase& silence, std::ostream* out) {
    *out << silence.name;
}

class SilentPartWayTest : public FeedbackServiceTest,
                          public ::testing::WithParamInterface<SilenceCase> {};

TEST_P(SilentPartWayTest, EndsAfterOneResponseBound) {
    const SilenceCase& silence = GetParam();
    const SmtpTestServer server({.silentAfter = silence.silentAfter});
    // Stays empty if the send never runs, so the outcome comparison below fails instead of reading
    // a stale value.
    std::optional<MailOutcome> outcome;
    // heard is empty when the relay never recorded the unanswered step, and the assertion below
    // stops the test in that case.
    const auto heard = testing::sendUntilTheRelayHears(
        server, std::chrono::seconds(4), silence.unanswered, [&](const SmtpRelaySettings& relay) {
            FeedbackService::setSmtpServer(relay);
            outcome = submitSample();
        });
    ASSERT_TRUE(heard);

    EXPECT_EQ(outcome, silence.outcome);
    // The relay's silence is noticed within a second of polling, the farewell given up as soon.
    // The wait is counted from the step the relay left unanswered, so that the time the machine
    // takes for the connection and the login before it is no part of it.
    EXPECT_GE(heard->end - heard->start, heard->bound - std::chrono::milliseconds(100));
    // Assuming, for example, a 2-second bound: elapsed time must be at least 1.9 s from start and
    // under 4 s from the unanswered step. A second full wait for the QUIT reply would reach 4 s.
    EXPECT_LT(heard->end - heard->heard, 2 * heard->bound)
        << "waited for the reply to QUIT as well";
    EXPECT_EQ(!server.mails().empty(), silence.mailKept);
    EXPECT_TRUE(m_log.contains(silence.logged));
}

INSTANTIATE_TEST_SUITE_P(
    Steps, SilentPartWayTest,
    ::testing::Values(
        SilenceCase{.name = "AfterTheSender",
                    .silentAfter = "MAIL",
                    .unanswered = testing::commandHeard("MAIL"),
                    .outcome = MailOutcome::notSent,
                    .logged = "Error sending feedback: the relay did not answer within",
                    .mailKept = false},
        SilenceCase{.name = "AfterTheWholeMessage",
                    .silentAfter = "DATA",
                    .unanswered = testing::eventHeard("message"),
                    .outcome = MailOutcome::mayHaveBeenSent,
                    .logged = "Error sending feedback: the relay took the message but did not "
                              "confirm it within",
                    .mailKept = true}),
    [](const auto& info) { return info.param.name; });

TEST_F(FeedbackServiceTest, NoRelaySettingsFailsWithoutAConnection) {
    // TearDown of earlier tests cleared the relay, and this test sets none.
    EXPECT_EQ(submitSample(), MailOutcome::notSent);
    EXPECT_TRUE(m_log.contains("Error sending feedback: the installation names no SMTP relay"));
}

TEST_F(FeedbackServiceTest, MissingConfigurationOrBadAddressFailsWithoutAConnection) {
    const SmtpTestServer server;

    // The server is already running, so its empty connect log at the end shows that the missing
    // config stopped the send before any connection was made.
    AppConfig::setInstanceForTesting(nullptr);
    FeedbackService::setSmtpServer(server.relaySettings());
    EXPECT_EQ(submitSample(), MailOutcome::notSent);
    EXPECT_TRUE(m_log.contains("Error sending feedback: AppConfig is not initialized"));

    AppConfig::setInstanceForTesting(std::make_unique<AppConfig>("Esterby", "/tmp"));
    SmtpRelaySettings injected = server.relaySettings();
    // An address carrying CR LF and a second SMTP command must be rejected before any connection
    // is opened.
    injected.senderAddress = "learner@trainer.example>\r\nRCPT TO:<other@else.example";
    FeedbackService::setSmtpServer(injected);
    EXPECT_EQ(submitSample(), MailOutcome::notSent);
    EXPECT_TRUE(
        m_log.contains("Error sending feedback: the sender address is not a plain address"));

    // Covers both failures above: the relay never saw a connection.
    EXPECT_TRUE(server.eventsOf("connect").empty());
}

}  // namespace
}  // namespace trainer
