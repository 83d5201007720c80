/*
 * Reads the SMTP relay from a QSettings store, giving none unless every required text key is
 * non-empty and the port is valid.
 */
#include "app/feedback/relay_settings_store.h"

#include "app/shell/platform_paths.h"
#include "domain/config/app_config.h"

namespace trainer {
namespace {

std::string text(const QSettings& settings, const char* key) {
    return settings.value(key).toString().toStdString();
}

// A missing key gives SmtpRelaySettings' default port; a present one must parse as an integer from
// 1 to 65535, so "25" passes while "abc" or "70000" gives none.
std::optional<int> port(const QSettings& settings) {
    if (!settings.contains("mail/port")) {
        return SmtpRelaySettings{}.port;
    }
    bool isNumber = false;
    const int value = settings.value("mail/port").toString().toInt(&isNumber);
    if (!isNumber || value < 1 || value > 65535) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::optional<SmtpRelaySettings> installedRelaySettings() {
    const QSettings settings(QSettings::SystemScope, "Trainer Workshop",
                             QString::fromStdString(AppConfig::builtInEditionName()));
    return readRelaySettings(settings);
}

std::optional<SmtpRelaySettings> readRelaySettings(const QSettings& settings) {
    SmtpRelaySettings relay;
    relay.host = text(settings, "mail/host");
    relay.account = text(settings, "mail/account");
    relay.password = text(settings, "mail/password");
    relay.senderAddress = text(settings, "mail/senderAddress");
    relay.caFile = toPath(settings.value("mail/caFile").toString());
    // Read before the check so an invalid port fails the whole relay, just as a missing host does.
    const std::optional<int> relayPort = port(settings);
    if (relay.host.empty() || relay.account.empty() || relay.password.empty() ||
        relay.senderAddress.empty() || !relayPort) {
        return std::nullopt;
    }
    relay.port = *relayPort;
    return relay;
}

}  // namespace trainer
