#pragma once

// A local SMTP relay for one test: tests/support/smtp_test_server.py started on 127.0.0.1 and a
// free port with its own certificates, stopped by its process id when the object goes.

#include <sys/types.h>
#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "domain/mail/smtp_relay_settings.h"
#include "tests/support/temporary_folder.h"

namespace trainer::testing {

struct SmtpServerOptions {
    bool offerStartTls = true;
    // "trusted", "foreign-ca" (signed by a CA the client does not trust) or "other-host" (from
    // the trusted CA, for another host name).
    std::string certificate = "trusted";
    std::string mechanisms = "LOGIN,PLAIN";
    bool silent = false;    // accepts connections and says nothing
    bool offerAuth = true;  // false: offers no AUTH and takes mail without a login
    // "EHLO", "MAIL" or "RCPT": answers every such command with `refusal`, or by default with
    // Postfix's refusal of a greeting without a dot, of a sender the account may not use, or of an
    // unknown recipient.
    std::string refuse{};
    std::string refusal{};
    // "MAIL": stops answering after that command; "DATA": keeps the message but never answers its
    // final dot.
    std::string silentAfter{};
};

class SmtpTestServer {
public:
    static constexpr const char* kAccount = "feedback@relay.example";
    static constexpr const char* kPassword = "Qx7Lm2Rt9Vw4Kp8Z";

    explicit SmtpTestServer(SmtpServerOptions options = {});
    ~SmtpTestServer();
    SmtpTestServer(const SmtpTestServer&) = delete;
    SmtpTestServer& operator=(const SmtpTestServer&) = delete;

    int port() const { return m_port; }
    // Settings that reach this server, trusting its CA, with the given password.
    SmtpRelaySettings relaySettings(const std::string& password = kPassword) const;

    // What the server saw, one object per event: {"event": "connect"}, {"event": "command",
    // "verb", "tls", "mechanism" (of AUTH), "argument" (of EHLO and HELO)}, {"event": "auth",
    // "mechanism", "success", "tls"}, {"event": "message"} (a whole message received), each with
    // the time it was seen ("at").
    std::vector<nlohmann::json> events() const;
    std::vector<nlohmann::json> eventsOf(const std::string& kind) const;
    // When the server saw the event, on the clock of std::chrono::steady_clock.
    static std::chrono::steady_clock::time_point timeOf(const nlohmann::json& event);
    // Every accepted mail as the email module parsed it (see the script for the fields).
    std::vector<nlohmann::json> mails() const;
    // The raw bytes of the n-th accepted mail, counted from 1.
    std::string rawMail(int number) const;

private:
    void stop();

    TemporaryFolder m_folder;
    pid_t m_pid = -1;
    int m_port = 0;
};

}  // namespace trainer::testing
