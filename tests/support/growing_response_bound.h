#pragma once

// Sends through a local relay with a response bound that doubles until the relay hears the step
// a test is about. A machine too busy to let the relay answer the connection and the login within
// the bound tells nothing of how the client waits after that step, so such a send is tried again.

#include <chrono>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "domain/mail/smtp_relay_settings.h"
#include "tests/support/smtp_test_server.h"

namespace trainer::testing {

// A send that the relay heard up to the step under test, on the clock of steady_clock.
struct HeardSend {
    std::chrono::seconds bound;                   // the response bound it was sent with
    std::chrono::steady_clock::time_point start;  // just before it began
    std::chrono::steady_clock::time_point heard;  // when the relay heard the step
    std::chrono::steady_clock::time_point end;    // just after it ended
};

// Picks the event of the step under test: a command by its verb ("MAIL"), or an event by its kind
// ("message").
std::function<bool(const nlohmann::json&)> commandHeard(const std::string& verb);
std::function<bool(const nlohmann::json&)> eventHeard(const std::string& kind);

// Calls `send` with the server's relay settings and a response bound of `first`, doubled and
// called again for as long as the relay saw no event that `heard` picks while it ran. None, with
// a test failure, once the bound would come near the tests' wait for a state.
std::optional<HeardSend> sendUntilTheRelayHears(
    const SmtpTestServer& server, std::chrono::seconds first,
    const std::function<bool(const nlohmann::json&)>& heard,
    const std::function<void(const SmtpRelaySettings&)>& send);

}  // namespace trainer::testing
