/*
 * Maps a help topic and language to an HTML asset path and reads it. Topic and language are
 * checked against fixed lists before any path is built, and a failed localized read falls back to
 * English.
 */
#include "domain/documents/help_text.h"

#include <algorithm>

#include "domain/support/safe_file_name.h"

namespace trainer {
namespace {

constexpr std::string_view kEnglish = "en";

}  // namespace

bool isHelpTopic(std::string_view topic) {
    return std::ranges::find(kHelpTopics, topic) != kHelpTopics.end();
}

std::string helpTextPath(std::string_view topic, std::string_view language,
                         const std::vector<std::string>& languages) {
    if (!isHelpTopic(topic)) {
        throw AssetError("No help topic \"" + std::string(topic) + "\"");
    }
    // English passes even when the given languages leave it out, since every fallback ends in it.
    if (language != kEnglish && std::ranges::find(languages, language) == languages.end()) {
        throw AssetError("No help in the language \"" + std::string(language) + "\"");
    }
    const std::string fileName = std::string(topic) + "-" + std::string(language) + ".html";
    if (!isSafeFileName(fileName)) {
        throw UnsafeFileName("Unsafe help file name: \"" + fileName + "\"");
    }
    return std::string(kHelpTextsFolder) + fileName;
}

std::string readHelpText(const AssetFolder& assets, std::string_view topic,
                         std::string_view language, const std::vector<std::string>& languages) {
    // Any failure of the localized path or read, an unknown language included, falls through to
    // English. For English itself the failure is rethrown, so the same read is not tried twice.
    try {
        return assets.readText(helpTextPath(topic, language, languages));
    } catch (const std::exception&) {
        if (language == kEnglish) {
            throw;
        }
    }
    return assets.readText(helpTextPath(topic, kEnglish, languages));
}

}  // namespace trainer
