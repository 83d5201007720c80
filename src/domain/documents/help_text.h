#pragma once

// The help documents: one HTML file per topic and language among the assets, read plain. Only
// the fixed topics and the given languages are ever read, so a topic that comes from a route
// argument cannot name any other file.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "domain/content/asset_folder.h"

namespace trainer {

inline constexpr std::string_view kHelpTextsFolder = "assets/helptexts/";

// Every topic that has a help page, in alphabetical order.
inline constexpr std::array<std::string_view, 14> kHelpTopics = {
    "achievements", "dashboard",  "edit-questions",   "edit-quiz",        "import-questions",
    "leaderboard",  "mind-map",   "quiz-result",      "quiz-selection",   "result-detail",
    "start-quiz",   "statistics", "training-history", "training-settings"};

bool isHelpTopic(std::string_view topic);

// "assets/helptexts/" + topic + "-" + language + ".html". Throws AssetError for a topic outside
// the list or a language outside the given ones (English, the fallback, is always allowed), and
// UnsafeFileName when the file name is not one plain name component.
std::string helpTextPath(std::string_view topic, std::string_view language,
                         const std::vector<std::string>& languages);

// The document of the topic in the language, else the English one. Throws what the path or the
// read of the last document tried throws.
std::string readHelpText(const AssetFolder& assets, std::string_view topic,
                         std::string_view language, const std::vector<std::string>& languages);

}  // namespace trainer
