/*
 * Builds an edition's settings row on each call. The row is found by exact name in a fixed array
 * of per-edition differences, with a separate entry as the fallback. buildRow expands it into a
 * JSON object whose key order is the insertion order, because it is an ordered_json. Web and
 * support entries are all derived from the lowercased name.
 */
#include "domain/config/edition_table.h"

#include <array>
#include <nlohmann/json.hpp>
#include <string>

#include "domain/support/ascii_text.h"

namespace trainer {
namespace {

// What differs between the rows; every other key is the same in all of them.
struct EditionSettings {
    std::string_view name;
    double version;
    std::string_view primaryColor;
    int maxQuestionsPerSession;
    bool isSingleQuizMode;
    int fixedQuizId;
    std::string_view supabaseProject;
    std::string_view productPrefix;
    std::string_view storeId;
    const char* blog;  // nullptr: the row has no blog key
};

// The array's size is deduced from its initializers; editionRow scans it linearly and takes the
// first exact name match.
constexpr std::array kEditions{
    EditionSettings{"Lumora", 1.0, "#FF5733", 50, false, 0, "lumora", "lumora", "4701839256",
                    "https://blog.lumora.example/"},
    EditionSettings{"Brenmoor", 1.1, "#4CAF50", 100, true, 3, "brenmoor", "brenmoor", "4701839257",
                    nullptr},
    EditionSettings{"Caldrith", 1.0, "#4CAF50", 100, true, 6, "caldrith", "caldrith", "4701839258",
                    "https://blog.caldrith.example/"},
    EditionSettings{"Dunvale", 1.07, "#4CAF50", 100, true, 4, "brenmoor", "dunvale", "4701839259",
                    "blog"},
    EditionSettings{"Esterby", 1.07, "#4CAF50", 100, true, 8, "esterby", "esterby", "4701839260",
                    "blog"},
    EditionSettings{"Fennick", 1.0, "#4CAF50", 5, true, 1000, "fennick", "fennick", "4701839261",
                    "https://blog.fennick.example/"},
    EditionSettings{"Galwyn", 1.0, "#4CAF50", 100, true, 7, "galwyn", "galwyn", "4701839262",
                    "https://blog.galwyn.example/"},
};

// Used only when no name matches; its blog is a text rather than nullptr, so the default row does
// carry a blog key.
constexpr EditionSettings kDefaultEdition{"default", 1.0,       "#2196F3", 30,           false,
                                          0,         "default", "default", "4701839200", ""};

nlohmann::ordered_json buildRow(const EditionSettings& edition, bool isDefault) {
    const std::string id = toLowerAscii(edition.name);
    const std::string website = "https://www." + id + ".example";
    const std::string supportEmail = "support@" + id + ".example";

    nlohmann::ordered_json row;
    row["version"] = edition.version;
    row["primaryColor"] = edition.primaryColor;
    row["maxQuestionsPerSession"] = edition.maxQuestionsPerSession;
    row["defaultLanguage"] = "en";
    row["supportedLanguages"] = {"en", "de"};
    row["isSingleQuizMode"] = edition.isSingleQuizMode;
    row["fixedQuizId"] = edition.fixedQuizId;
    row["supabaseproject"] = edition.supabaseProject;
    row["feedbackPrivider"] = "Brevo";
    row["userManager"] = "Supabase";
    // The default row holds the support address before the feedback switch.
    if (isDefault) {
        row["supportEmail"] = supportEmail;
        row["allowQuestionFeedback"] = "true";
    } else {
        row["allowQuestionFeedback"] = "true";
        row["supportEmail"] = supportEmail;
    }
    row["globalLeaderboard"] = "false";
    row["website"] = website;
    row["developerWebsite"] = "https://www.trainer-workshop.example";
    row["developerName"] = "Trainer Workshop";
    row["privacyPolicy"] = website + "/privacy";
    row["dataDeeletionRequest"] = website + "/data-deletion";
    row["termsAndConditions"] = website + "/terms";
    row["onlineShop"] = website + "/shop";
    // A null blog leaves the key out of the row entirely.
    if (edition.blog != nullptr) {
        row["blog"] = edition.blog;
    }
    row["storeID"] = edition.storeId;
    row["productPrefix"] = edition.productPrefix;
    return row;
}

}  // namespace

nlohmann::ordered_json editionRow(std::string_view editionName) {
    for (const EditionSettings& edition : kEditions) {
        if (edition.name == editionName) {
            return buildRow(edition, false);
        }
    }
    // The comparison is case-sensitive, so a name differing only in case gets the default row.
    return buildRow(kDefaultEdition, true);
}

}  // namespace trainer
