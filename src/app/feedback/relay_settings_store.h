#pragma once

// The SMTP relay of the installation, read from the system-wide settings store: on Windows the
// machine's registry, written by the installer; elsewhere the system's settings folder.

#include <QSettings>
#include <optional>

#include "domain/mail/smtp_relay_settings.h"

namespace trainer {

// The store of the installation: organisation "Trainer Workshop", application the edition name.
std::optional<SmtpRelaySettings> installedRelaySettings();

// The keys "mail/host", "mail/account", "mail/password" and "mail/senderAddress" are required;
// "mail/port" (default 587) and "mail/caFile" are optional. None when one is missing or empty,
// or the port is not a number from 1 to 65535.
std::optional<SmtpRelaySettings> readRelaySettings(const QSettings& settings);

}  // namespace trainer
