#pragma once

// The light, dark or system theme mode the user chose, kept in the preferences store as 0 system,
// 1 light, 2 dark. Shared through the kept entry `themeModeNotifierProvider`.

#include <memory>
#include <string>

#include "domain/support/preferences.h"
#include "state/notifier.h"
#include "state/notifier_provider.h"

namespace trainer {

// The numbers are the stored form.
enum class ThemeMode { system = 0, light = 1, dark = 2 };

class ThemeModeNotifier : public Notifier<ThemeMode> {
public:
    ThemeModeNotifier(std::shared_ptr<Preferences> preferences, std::string key);

    // The stored mode; absent or outside 0 to 2 reads as system.
    ThemeMode build(Ref& ref) override;

    // Once the mode has loaded: system -> light -> dark -> system, shown at once, then stored.
    void toggle();

private:
    std::shared_ptr<Preferences> m_preferences;
    std::string m_key;
};

extern const NotifierProvider<ThemeModeNotifier> themeModeNotifierProvider;

}  // namespace trainer
