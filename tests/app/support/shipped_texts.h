#pragma once

// The shipped English and German texts, for the screen fixture and for words that need no screen.

#include <memory>

#include "app/shell/localisation.h"
#include "tests/support/memory_preferences.h"

namespace trainer::testing {

// The translation files of the source tree, English as the fallback.
LocalisationSetup shippedTranslations();
// Preferences that hold the language under "locale".
std::shared_ptr<MemoryPreferences> preferencesIn(const char* language);
std::unique_ptr<Localisation> shippedTexts(const char* language);

}  // namespace trainer::testing
