/*
 * Stores integer and text preferences in QSettings, with keys converted from std::string. A read
 * returns none when the key is absent or, for integers, when the value does not convert. Each
 * write calls sync at once.
 */
#include "app/shell/settings_preferences.h"

namespace trainer {
namespace {

QString settingsKey(const std::string& key) {
    return QString::fromStdString(key);
}

}  // namespace

SettingsPreferences::SettingsPreferences(const QString& organisation, const QString& application)
    : m_settings(QSettings::UserScope, organisation, application) {}

std::optional<int> SettingsPreferences::integer(const std::string& key) const {
    const QVariant value = m_settings.value(settingsKey(key));
    bool isNumber = false;
    // A stored "abc" makes isNumber false, so the result is none rather than 0; a missing key
    // gives an invalid QVariant.
    const int number = value.toInt(&isNumber);
    if (!value.isValid() || !isNumber) {
        return std::nullopt;
    }
    return number;
}

std::optional<std::string> SettingsPreferences::text(const std::string& key) const {
    const QVariant value = m_settings.value(settingsKey(key));
    // Any stored value that is valid is returned in its string form, a number included.
    if (!value.isValid()) {
        return std::nullopt;
    }
    return value.toString().toStdString();
}

void SettingsPreferences::setInteger(const std::string& key, int value) {
    m_settings.setValue(settingsKey(key), value);
    // sync right after each write asks QSettings to write the change to storage at once rather
    // than later.
    m_settings.sync();
}

void SettingsPreferences::setText(const std::string& key, const std::string& value) {
    m_settings.setValue(settingsKey(key), QString::fromStdString(value));
    m_settings.sync();
}

}  // namespace trainer
