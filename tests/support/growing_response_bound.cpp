/*
 * Drives a send through the local relay with a response bound that doubles until the relay's event
 * log shows the chosen step, reporting when that step was heard relative to the send's start and
 * end.
 */
#include "tests/support/growing_response_bound.h"

#include <gtest/gtest.h>

#include "tests/support/state_wait.h"

namespace trainer::testing {
namespace {

// Events from earlier tries are older than `since` and are skipped; the first match in the log's
// order gives the time.
std::optional<std::chrono::steady_clock::time_point> heardSince(
    const SmtpTestServer& server, std::chrono::steady_clock::time_point since,
    const std::function<bool(const nlohmann::json&)>& heard) {
    for (const nlohmann::json& event : server.events()) {
        if (heard(event) && SmtpTestServer::timeOf(event) >= since) {
            return SmtpTestServer::timeOf(event);
        }
    }
    return std::nullopt;
}

}  // namespace

std::function<bool(const nlohmann::json&)> commandHeard(const std::string& verb) {
    return [verb](const nlohmann::json& event) {
        // The && keeps "verb" from being looked up on events that are not commands, where at()
        // would throw for a missing key.
        return event.at("event") == "command" && event.at("verb") == verb;
    };
}

std::function<bool(const nlohmann::json&)> eventHeard(const std::string& kind) {
    return [kind](const nlohmann::json& event) { return event.at("event") == kind; };
}

std::optional<HeardSend> sendUntilTheRelayHears(
    const SmtpTestServer& server, std::chrono::seconds first,
    const std::function<bool(const nlohmann::json&)>& heard,
    const std::function<void(const SmtpRelaySettings&)>& send) {
    SmtpRelaySettings relay = server.relaySettings();
    // With first at 1s the bounds tried are 1s, 2s, 4s and so on, stopping before one reaches
    // kStateWait.
    for (relay.responseTimeout = first; relay.responseTimeout < kStateWait;
         relay.responseTimeout *= 2) {
        // Start and end are taken around the whole send so the caller can compare the heard time
        // with the bound.
        const auto start = std::chrono::steady_clock::now();
        send(relay);
        const auto end = std::chrono::steady_clock::now();
        if (const auto heardAt = heardSince(server, start, heard)) {
            return HeardSend{relay.responseTimeout, start, *heardAt, end};
        }
    }
    ADD_FAILURE() << "the relay never heard the step under test";
    return std::nullopt;
}

}  // namespace trainer::testing
