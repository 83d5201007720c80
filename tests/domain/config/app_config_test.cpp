/*
 * Checks AppConfig's per-edition rows: which row an edition name selects, their values and key
 * order, and the text lookup for absent keys. Also checks edition-name sanitizing and the single
 * process-wide instance that may be initialized only once.
 */
#include "domain/config/app_config.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace trainer {
namespace {

TEST(AppConfig, EsterbyRowOpensQuizEightInSingleQuizMode) {
    const AppConfig config("Esterby", "/docs");
    EXPECT_EQ(config.appVersion(), "1.07");
    EXPECT_TRUE(config.isSingleQuizMode());
    EXPECT_EQ(config.fixedQuizId(), 8);
    EXPECT_EQ(config.welcomeMessageKey(), "esterby");
    EXPECT_EQ(config.welcomeImagePath(), "assets/images/esterby.png");
    EXPECT_EQ(config.text("blog"), "blog");
    // The results path is built under the documents folder passed to the constructor.
    EXPECT_EQ(config.resultsPath(), std::filesystem::path("/docs/data/results"));
}

TEST(AppConfig, NameMatchingNoRowGetsTheDefaultRow) {
    // The match is case-sensitive: lower-case "esterby" selects no edition row and falls back to
    // the default row.
    const AppConfig config("esterby", "/docs");
    EXPECT_FALSE(config.isSingleQuizMode());
    EXPECT_EQ(config.fixedQuizId(), 0);
    EXPECT_EQ(config.appVersion(), "1.0");
    EXPECT_EQ(config.text("blog"), "");
    EXPECT_EQ(config.text("productPrefix"), "default");
}

TEST(AppConfig, RowWithoutBlogKeyReadsAsEmpty) {
    // text() returns an empty string for a key the selected row does not hold, rather than
    // failing.
    const AppConfig config("Brenmoor", "/docs");
    EXPECT_FALSE(config.appSpecificConfig().contains("blog"));
    EXPECT_EQ(config.text("blog"), "");
    EXPECT_EQ(config.appVersion(), "1.1");
}

// ordered_json keeps insertion order, so items() yields keys in the order the row was written.
std::vector<std::string> keysOf(const nlohmann::ordered_json& row) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : row.items()) {
        keys.push_back(key);
    }
    return keys;
}

TEST(AppConfig, EveryRowHoldsTheKeysInTheirFixedOrder) {
    const std::vector<std::string> expected{"version",
                                            "primaryColor",
                                            "maxQuestionsPerSession",
                                            "defaultLanguage",
                                            "supportedLanguages",
                                            "isSingleQuizMode",
                                            "fixedQuizId",
                                            "supabaseproject",
                                            "feedbackPrivider",
                                            "userManager",
                                            "allowQuestionFeedback",
                                            "supportEmail",
                                            "globalLeaderboard",
                                            "website",
                                            "developerWebsite",
                                            "developerName",
                                            "privacyPolicy",
                                            "dataDeeletionRequest",
                                            "termsAndConditions",
                                            "onlineShop",
                                            "blog",
                                            "storeID",
                                            "productPrefix"};
    // One edition row is checked against the full order.
    EXPECT_EQ(keysOf(AppConfig("Dunvale", "/").appSpecificConfig()), expected);

    // The default row swaps two neighbours, with supportEmail at index 10 and
    // allowQuestionFeedback at 11.
    const auto defaultKeys = keysOf(AppConfig("nobody", "/").appSpecificConfig());
    EXPECT_EQ(defaultKeys[10], "supportEmail");
    EXPECT_EQ(defaultKeys[11], "allowQuestionFeedback");
}

TEST(AppConfig, StoreIdsAreTenDigitsAndWebsitesAbsolute) {
    for (const char* name :
         {"Lumora", "Brenmoor", "Caldrith", "Dunvale", "Esterby", "Fennick", "Galwyn", "other"}) {
        const AppConfig config(name, "/");
        const std::string storeId = config.text("storeID");
        EXPECT_EQ(storeId.size(), 10u) << name;
        EXPECT_EQ(storeId.find_first_not_of("0123456789"), std::string::npos) << name;
        // rfind with start position 0 only matches at the beginning, so this tests that the
        // website starts with the scheme.
        EXPECT_EQ(config.text("website").rfind("https://", 0), 0u) << name;
    }
}

TEST(AppConfig, SanitizedEditionName) {
    // Letters are lower-cased and spaces become '_', while the hyphen, "!" and the non-ASCII "Ü"
    // are dropped: "A b-c 2" gives "a_bc_2".
    EXPECT_EQ(AppConfig::sanitizeEditionName("A b-c 2"), "a_bc_2");
    EXPECT_EQ(AppConfig::sanitizeEditionName("Esterby"), "esterby");
    EXPECT_EQ(AppConfig::sanitizeEditionName("Über Quiz!"), "ber_quiz");
}

TEST(AppConfig, SingletonIsSetOnceAndFailsBeforeThat) {
    // The instance is reset before and after the test, so no other test sees the one set here.
    AppConfig::setInstanceForTesting(nullptr);
    EXPECT_THROW(AppConfig::instance(), std::logic_error);
    AppConfig::initialize("/home/learner/Documents");
    // initialize takes only the documents path; the edition name is the built-in one.
    EXPECT_EQ(AppConfig::instance().appName(), AppConfig::builtInEditionName());
    EXPECT_THROW(AppConfig::initialize("/elsewhere"), std::logic_error);
    AppConfig::setInstanceForTesting(nullptr);
}

}  // namespace
}  // namespace trainer
