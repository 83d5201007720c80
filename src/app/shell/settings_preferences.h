#pragma once

// The preferences store on QSettings in the user's scope, under the organisation and application
// names the caller gives. Each change is written through at once.

#include <QSettings>
#include <QString>

#include "domain/support/preferences.h"

namespace trainer {

class SettingsPreferences : public Preferences {
public:
    SettingsPreferences(const QString& organisation, const QString& application);

    std::optional<int> integer(const std::string& key) const override;
    std::optional<std::string> text(const std::string& key) const override;
    void setInteger(const std::string& key, int value) override;
    void setText(const std::string& key, const std::string& value) override;

private:
    QSettings m_settings;
};

}  // namespace trainer
