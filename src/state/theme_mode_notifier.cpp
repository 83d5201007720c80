/*
 * Reads and cycles the theme mode stored as an integer under one preferences key. The kept
 * notifier entry builds its mode from the stored number. Toggle waits for that build, then shows
 * the next mode before writing its number back to the same key.
 */
#include "state/theme_mode_notifier.h"

#include "domain/support/log.h"
#include "state/preferences_provider.h"
#include "state/state_container.h"

namespace trainer {
namespace {

// Dark and any value past the listed cases wrap round to system.
ThemeMode nextMode(ThemeMode mode) {
    switch (mode) {
        case ThemeMode::system:
            return ThemeMode::light;
        case ThemeMode::light:
            return ThemeMode::dark;
        case ThemeMode::dark:
            break;
    }
    return ThemeMode::system;
}

}  // namespace

ThemeModeNotifier::ThemeModeNotifier(std::shared_ptr<Preferences> preferences, std::string key)
    : m_preferences(std::move(preferences)), m_key(std::move(key)) {}

ThemeMode ThemeModeNotifier::build(Ref&) {
    const std::optional<int> stored = m_preferences->integer(m_key);
    if (!stored || *stored == 0) {
        return ThemeMode::system;
    }
    // The cast relies on the enum's numbers being the stored form, so 1 gives light and 2 gives
    // dark.
    if (*stored == 1 || *stored == 2) {
        return static_cast<ThemeMode>(*stored);
    }
    // An unknown number must not leave the application without a theme mode.
    log::debug("ThemeModeNotifier",
               "Stored theme mode " + std::to_string(*stored) + " is not 0 to 2; using system");
    return ThemeMode::system;
}

void ThemeModeNotifier::toggle() {
    // Deferred until the build has a value, since state().value() is read inside and a
    // still-loading notifier has none.
    whenLoaded([this] {
        const ThemeMode next = nextMode(state().value());
        setData(next);
        m_preferences->setInteger(m_key, static_cast<int>(next));
    });
}

const NotifierProvider<ThemeModeNotifier> themeModeNotifierProvider{
    "themeModeNotifierProvider",
    [](Ref& ref) {
        // The preferences store is read, not watched, so a later change of that entry does not
        // make this notifier build again.
        return std::make_unique<ThemeModeNotifier>(ref.read(preferencesProvider).value(),
                                                   "theme_mode");
    },
    {.kept = true}};

}  // namespace trainer
