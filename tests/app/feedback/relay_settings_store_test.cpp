/*
 * Checks readRelaySettings against INI files written on the spot. A complete set of mail keys
 * yields every field, the port and CA file fall back to 587 and an empty path, and any absent or
 * malformed required value yields no settings at all. The read helper rewrites one file in the
 * temporary folder on each call and reads it back through a fresh QSettings.
 */
#include "app/feedback/relay_settings_store.h"

#include <gtest/gtest.h>

#include <map>

#include "app/shell/platform_paths.h"
#include "tests/support/temporary_folder.h"

namespace trainer {
namespace {

using Values = std::map<QString, QString>;

const Values kComplete{{"mail/host", "relay.trainer.example"},
                       {"mail/port", "2525"},
                       {"mail/account", "feedback@trainer.example"},
                       {"mail/password", "Ab2lJr7fNk7aUh8P"},
                       {"mail/senderAddress", "learner@trainer.example"},
                       {"mail/caFile", "/etc/trainer/Zertifikat-ä.pem"}};

class RelaySettingsStore : public ::testing::Test {
protected:
    std::optional<SmtpRelaySettings> read(const Values& values) {
        const QString file = toQString(m_folder.path() / "relay.ini");
        {
            QSettings writer(file, QSettings::IniFormat);
            // Clearing is needed because every call in a test reuses the same file; stale keys
            // would otherwise leak into the next case.
            writer.clear();
            for (const auto& [key, value] : values) {
                writer.setValue(key, value);
            }
        }
        return readRelaySettings(QSettings(file, QSettings::IniFormat));
    }

    testing::TemporaryFolder m_folder;
};

TEST_F(RelaySettingsStore, ReadsEveryKeyOfTheInstallation) {
    const std::optional<SmtpRelaySettings> relay = read(kComplete);
    ASSERT_TRUE(relay);
    EXPECT_EQ(relay->host, "relay.trainer.example");
    EXPECT_EQ(relay->port, 2525);
    EXPECT_EQ(relay->account, "feedback@trainer.example");
    EXPECT_EQ(relay->password, "Ab2lJr7fNk7aUh8P");
    EXPECT_EQ(relay->senderAddress, "learner@trainer.example");
    EXPECT_EQ(relay->caFile, std::filesystem::path(u8"/etc/trainer/Zertifikat-ä.pem"));
    // No key sets the response timeout, so 60 seconds is the built-in value.
    EXPECT_EQ(relay->responseTimeout, std::chrono::seconds(60));
}

TEST_F(RelaySettingsStore, PortDefaultsTo587AndTheCaFileIsOptional) {
    Values values = kComplete;
    values.erase("mail/port");
    values.erase("mail/caFile");
    const std::optional<SmtpRelaySettings> relay = read(values);
    ASSERT_TRUE(relay);
    EXPECT_EQ(relay->port, 587);
    EXPECT_TRUE(relay->caFile.empty());
}

TEST_F(RelaySettingsStore, MissingOrBadValuesGiveNoRelay) {
    // Each required key must fail both when it is absent and when it is present but empty.
    for (const char* key : {"mail/host", "mail/account", "mail/password", "mail/senderAddress"}) {
        Values missing = kComplete;
        missing.erase(key);
        EXPECT_FALSE(read(missing)) << key;
        Values empty = kComplete;
        empty[key] = "";
        EXPECT_FALSE(read(empty)) << key;
    }
    // Empty, non-numeric, trailing-garbage, negative and out-of-range values are all refused; 0
    // and 65536 sit just outside the 16-bit port range.
    for (const char* port : {"", "abc", "0", "65536", "-1", "25x"}) {
        Values values = kComplete;
        values["mail/port"] = port;
        EXPECT_FALSE(read(values)) << port;
    }
    EXPECT_FALSE(read({}));
}

}  // namespace
}  // namespace trainer
