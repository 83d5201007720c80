/*
 * Builds a Localisation over the source tree's assets/translations, English and German with
 * English as the fallback, with in-memory preferences whose "locale" text picks the language.
 */
#include "tests/app/support/shipped_texts.h"

#include <filesystem>

namespace trainer::testing {

LocalisationSetup shippedTranslations() {
    return {
        std::filesystem::path(TRAINER_SOURCE_DIR) / "assets" / "translations", {"en", "de"}, "en"};
}

std::shared_ptr<MemoryPreferences> preferencesIn(const char* language) {
    auto preferences = std::make_shared<MemoryPreferences>();
    preferences->setText("locale", language);
    return preferences;
}

std::unique_ptr<Localisation> shippedTexts(const char* language) {
    return std::make_unique<Localisation>(shippedTranslations(), preferencesIn(language));
}

}  // namespace trainer::testing
