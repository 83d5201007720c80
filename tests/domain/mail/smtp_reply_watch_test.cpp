/*
 * Replays scripted SMTP server replies through SmtpReplyWatch, which is fed one reply line at a
 * time by take. take returns false when the session must stop. The watch also tracks which
 * SmtpStep the next reply answers, whether the login succeeded, the last refusal, the last reply,
 * and whether a refusal points at the sender's own settings. Three parameterized suites each feed
 * one reply list from the first reply on and then check one aspect. kUpToTls, afterTls and
 * loggedIn build these lists from a shared opening.
 */
#include "domain/mail/smtp_reply_watch.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace trainer {
namespace {

// This is the greeting, the multi-line EHLO answer offering STARTTLS, and the 220 go-ahead for the
// upgrade, which is five lines with indexes 0 to 4.
const std::vector<std::string> kUpToTls{"220 relay ready", "250-relay", "250-STARTTLS", "250 HELP",
                                        "220 Ready to start TLS"};

// The given lines follow the upgrade, so the first of them has index 5.
std::vector<std::string> afterTls(std::vector<std::string> lines) {
    std::vector<std::string> all = kUpToTls;
    all.insert(all.end(), lines.begin(), lines.end());
    return all;
}

// One scripted session and the state the watch must report after it.
struct Conversation {
    std::string name;
    std::vector<std::string> replies;
    std::optional<std::size_t> stoppedAt;  // the reply after which the session must stop
    bool authenticated = false;
    // The refusal the watch must keep, or empty if there is none.
    std::string refusal;
    std::string lastReply;
};

// gtest calls PrintTo to show a parameter in its messages, so a failure shows the case name rather
// than raw bytes.
void PrintTo(const Conversation& conversation, std::ostream* out) {
    *out << conversation.name;
}

class SmtpReplyWatchTest : public ::testing::TestWithParam<Conversation> {};

TEST_P(SmtpReplyWatchTest, StopsOnlyWhereMailWouldGoWithoutALogin) {
    const Conversation& conversation = GetParam();
    SmtpReplyWatch watch;
    std::optional<std::size_t> stoppedAt;
    // Replies stop being fed at the first one that take rejects, as a real session would end
    // there.
    for (std::size_t i = 0; i < conversation.replies.size() && !stoppedAt; ++i) {
        if (!watch.take(conversation.replies[i])) {
            stoppedAt = i;
        }
    }
    EXPECT_EQ(stoppedAt, conversation.stoppedAt);
    // The only reason for stopping is a relay that would take mail without a login, so this flag
    // matches exactly whether a stop happened.
    EXPECT_EQ(watch.refusedUnauthenticated(), conversation.stoppedAt.has_value());
    EXPECT_EQ(watch.authenticated(), conversation.authenticated);
    EXPECT_EQ(watch.refusal(), conversation.refusal);
    EXPECT_EQ(watch.lastReply(), conversation.lastReply);
}

// LoginThenMail runs to the end. NoAuthAfterTls stops at index 7, the "250 HELP" that closes the
// secured capability list without AUTH. AUTH offered only before the upgrade does not count, nor
// does the "AUTH=" form. The HELO fallback stops at index 6 and keeps the 502 as its refusal. A
// rejected recipient and a wrong password are refusals but not stops.
INSTANTIATE_TEST_SUITE_P(
    Relays, SmtpReplyWatchTest,
    ::testing::Values(
        Conversation{"LoginThenMail",
                     afterTls({"250-relay", "250-AUTH LOGIN PLAIN", "250 HELP", "334 VXNlcg==",
                               "334 UGFzcw==", "235 2.7.0 Authentication successful", "250 OK",
                               "250 OK", "354 End data", "250 2.0.0 Accepted", "221 Bye"}),
                     std::nullopt, true, "", "250 2.0.0 Accepted"},
        Conversation{"NoAuthAfterTls",
                     afterTls({"250-relay", "250-8BITMIME", "250 HELP", "250 OK"}), 7, false, "",
                     "250 HELP"},
        Conversation{"AuthOfferedOnlyBeforeTls",
                     {"220 relay ready", "250-relay", "250-AUTH PLAIN", "250-STARTTLS", "250 HELP",
                      "220 Ready to start TLS", "250-relay", "250 HELP"},
                     7,
                     false,
                     "",
                     "250 HELP"},
        Conversation{"LegacyAuthFormIsNoOffer",
                     afterTls({"250-relay", "250-AUTH=LOGIN", "250 HELP"}), 7, false, "",
                     "250 HELP"},
        Conversation{"HeloFallbackOffersNothing", afterTls({"502 EHLO not here", "250 relay"}), 6,
                     false, "502 EHLO not here", "250 relay"},
        Conversation{"RejectedRecipientKeepsTheRejection",
                     afterTls({"250-relay", "250-AUTH LOGIN", "250 HELP",
                               "334 VXNlcg==", "334 UGFzcw==", "235 ok", "250 OK",
                               "550 5.1.1 <a@b.example>: Recipient address rejected", "221 Bye"}),
                     std::nullopt, true, "550 5.1.1 <a@b.example>: Recipient address rejected",
                     "550 5.1.1 <a@b.example>: Recipient address rejected"},
        Conversation{"WrongPasswordIsARefusal",
                     afterTls({"250-relay", "250-AUTH LOGIN", "250 HELP", "334 VXNlcg==",
                               "334 UGFzcw==", "535 5.7.8 Authentication failed", "221 Bye"}),
                     std::nullopt, false, "535 5.7.8 Authentication failed",
                     "535 5.7.8 Authentication failed"}),
    [](const auto& info) { return info.param.name; });

// The dialogue up to the login's success, then the replies of a send.
std::vector<std::string> loggedIn(const std::vector<std::string>& lines) {
    // The 235 ends the login, so the next reply answers the sender step.
    std::vector<std::string> all =
        afterTls({"250-relay", "250-AUTH LOGIN", "250 HELP",
                  "334 VXNlcg==", "334 UGFzcw==", "235 2.7.0 Authentication successful"});
    all.insert(all.end(), lines.begin(), lines.end());
    return all;
}

// awaited is the step the next reply would answer.
struct StepCase {
    std::string name;
    std::vector<std::string> replies;
    SmtpStep awaited;
};

void PrintTo(const StepCase& c, std::ostream* out) {
    *out << c.name;
}

class SmtpReplyStepTest : public ::testing::TestWithParam<StepCase> {};

TEST_P(SmtpReplyStepTest, KnowsWhichStepTheNextReplyAnswers) {
    SmtpReplyWatch watch;
    for (const std::string& reply : GetParam().replies) {
        watch.take(reply);
    }
    EXPECT_EQ(watch.step(), GetParam().awaited);
}

// A refused sender leaves the step at sender. A 221 right after the 354 still awaits the message
// reply. Any reply to the message, accepting or refusing, ends the dialogue.
INSTANTIATE_TEST_SUITE_P(
    Dialogue, SmtpReplyStepTest,
    ::testing::Values(
        StepCase{"BeforeAnyReply", {}, SmtpStep::opening},
        StepCase{"AfterTheRelaysGreeting", {"220 relay ready"}, SmtpStep::greeting},
        StepCase{"AfterTheGreetingInTheClear",
                 {"220 relay ready", "250-relay", "250-STARTTLS", "250 HELP"},
                 SmtpStep::startTls},
        StepCase{"AfterTheUpgrade", kUpToTls, SmtpStep::greeting},
        StepCase{"AfterTheSecuredCapabilities",
                 afterTls({"250-relay", "250-AUTH LOGIN", "250 HELP"}), SmtpStep::login},
        StepCase{"DuringTheLogin",
                 afterTls({"250-relay", "250-AUTH LOGIN", "250 HELP", "334 VXNlcg=="}),
                 SmtpStep::login},
        StepCase{"AfterTheLogin", loggedIn({}), SmtpStep::sender},
        StepCase{"AfterARefusedSender", loggedIn({"553 5.7.1 Sender address rejected"}),
                 SmtpStep::sender},
        StepCase{"AfterTheSender", loggedIn({"250 OK"}), SmtpStep::recipient},
        StepCase{"AfterTheRecipient", loggedIn({"250 OK", "250 OK"}), SmtpStep::data},
        StepCase{"AfterTheGoAheadForTheMessage", loggedIn({"250 OK", "250 OK", "354 End data"}),
                 SmtpStep::message},
        StepCase{"FarewellAfterTheGoAhead",
                 loggedIn({"250 OK", "250 OK", "354 End data", "221 Bye"}), SmtpStep::message},
        StepCase{"AfterTheFinalReply",
                 loggedIn({"250 OK", "250 OK", "354 End data", "250 2.0.0 Accepted"}),
                 SmtpStep::finished},
        StepCase{"AfterARefusedMessage",
                 loggedIn({"250 OK", "250 OK", "354 End data", "554 5.7.1 Message refused"}),
                 SmtpStep::finished}),
    [](const auto& info) { return info.param.name; });

// refusedSettings is whether a refusal blames the greeting, the login or the sender.
struct RefusalCase {
    std::string name;
    std::vector<std::string> replies;
    bool refusedSettings;
};

void PrintTo(const RefusalCase& c, std::ostream* out) {
    *out << c.name;
}

class SmtpRefusalTest : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(SmtpRefusalTest, TellsARefusalForGoodOfTheGreetingLoginOrSender) {
    SmtpReplyWatch watch;
    for (const std::string& reply : GetParam().replies) {
        watch.take(reply);
    }
    EXPECT_EQ(watch.refusedSettings(), GetParam().refusedSettings);
}

// Only 5xx codes count; 4xx replies are temporary. A refusal before the greeting does not count,
// nor does a refusal of the recipient or the message. A recipient-step reply still counts when its
// text names the sender or the Helo command.
INSTANTIATE_TEST_SUITE_P(
    Refusals, SmtpRefusalTest,
    ::testing::Values(
        RefusalCase{"NoRefusal", loggedIn({"250 OK", "250 OK", "354 Go", "250 Accepted"}), false},
        RefusalCase{"RelayRefusesTheConnection", {"554 5.7.1 No service for you"}, false},
        RefusalCase{"GreetingInTheClear",
                    {"220 relay ready",
                     "504 5.5.2 <x>: Helo command rejected: need "
                     "fully-qualified hostname"},
                    true},
        RefusalCase{"GreetingAfterTheUpgrade", afterTls({"550 5.7.1 Greeting refused"}), true},
        RefusalCase{"GreetingForNow", {"220 relay ready", "421 4.3.2 Shutting down"}, false},
        RefusalCase{"Login",
                    afterTls({"250-relay", "250-AUTH LOGIN", "250 HELP",
                              "334 VXNlcg==", "334 UGFzcw==", "535 5.7.8 Authentication failed"}),
                    true},
        RefusalCase{"LoginForNow",
                    afterTls({"250-relay", "250-AUTH LOGIN", "250 HELP", "334 VXNlcg==",
                              "334 UGFzcw==", "454 4.7.0 Temporary authentication failure"}),
                    false},
        RefusalCase{"Sender", loggedIn({"553 5.7.1 <s@x.example>: not owned by user"}), true},
        RefusalCase{"SenderForNow", loggedIn({"451 4.3.0 Temporary lookup failure"}), false},
        RefusalCase{"Recipient",
                    loggedIn({"250 OK", "550 5.1.1 <a@b.example>: Recipient address rejected"}),
                    false},
        RefusalCase{"SenderNamedAtTheRecipient",
                    loggedIn({"250 OK",
                              "553 5.7.1 <s@x.example>: Sender address rejected: not "
                              "owned by user"}),
                    true},
        RefusalCase{"GreetingNamedAtTheRecipient",
                    loggedIn({"250 OK",
                              "504 5.5.2 <x>: Helo command rejected: need "
                              "fully-qualified hostname"}),
                    true},
        RefusalCase{"SenderNamedAtTheRecipientForNow",
                    loggedIn({"250 OK",
                              "450 4.7.1 <s@x.example>: Sender address rejected: try "
                              "later"}),
                    false},
        RefusalCase{"Message", loggedIn({"250 OK", "250 OK", "354 Go", "554 5.7.1 Spam"}), false}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace trainer
