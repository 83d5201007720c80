#pragma once

// The SMTP relay that feedback mail goes through: a setting of the installation, not of the
// program. The password is kept only here, in memory, and never logged or shown.

#include <chrono>
#include <filesystem>
#include <string>

namespace trainer {

struct SmtpRelaySettings {
    std::string host;
    int port = 587;
    std::string account;
    std::string password;
    // The address that the mail names as the learner's (body and Reply-To).
    std::string senderAddress;
    // A CA file for a private relay; empty: the system's trusted authorities.
    std::filesystem::path caFile;
    // The bound on every wait for the relay.
    std::chrono::seconds responseTimeout{60};
};

}  // namespace trainer
