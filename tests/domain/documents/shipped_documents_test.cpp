// The supporting documents of the shipped quiz, as installed next to the executable, read with
// the real loader and the edition's key.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <set>

#include "domain/config/app_config.h"
#include "domain/content/asset_loader.h"
#include "domain/content/glossary.h"
#include "domain/content/quiz_manager.h"
#include "domain/documents/document_lookup.h"
#include "domain/documents/document_paths.h"
#include "domain/support/csv.h"
#include "domain/support/file_reader.h"
#include "tests/support/log_capture.h"
#include "tests/support/quiz_test_files.h"
#include "tests/support/temporary_folder.h"

namespace trainer {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;
using testing::TemporaryFolder;

// Used both to build the quiz and to form file names, where it appears as "NetworkingEssentials".
const std::string kQuizName = "Networking Essentials";
const std::string kQuizData = "assets/data/quizzes/quiz_data/";
const std::vector<std::string> kLanguages = {"en", "de"};

class ShippedDocumentsTest : public ::testing::Test {
protected:
    // Builds quiz 8 from the installed assets, so the documents checked are those the metadata
    // actually lists.
    Quiz shippedQuiz() const {
        const QuizManager manager(m_assets, m_config);
        return manager.build(testing::entry(8, kQuizName, "en")).quiz;
    }
    AssetExists exists() const {
        return [this](std::string_view path) { return m_loader.assetExists(path); };
    }
    // A missing asset fails the test and yields an empty string, so the later checks still run and
    // report their own failures.
    std::string text(const std::string& path) const {
        const auto content = m_loader.loadAssetContent(path);
        EXPECT_TRUE(content) << path;
        return content.value_or("");
    }

    TemporaryFolder m_documents;
    // Members initialise in declaration order: the config needs the documents folder, and the
    // loader needs the assets, the folder and the config's key inputs.
    AppConfig m_config{AppConfig::builtInEditionName(), m_documents.path()};
    AssetFolder m_assets{std::filesystem::path(TRAINER_BUILD_BIN_DIR) / "assets"};
    AssetLoader m_loader{m_assets, m_documents.path(), contentKeyInputs(m_config)};
};

// types is shared by both languages, so the size of six below means the six documents use six
// distinct display types.
TEST_F(ShippedDocumentsTest, EveryDocumentResolvesToItsOwnLanguageInEnglishAndGerman) {
    const Quiz quiz = shippedQuiz();
    std::set<DocumentDisplayType> types;
    for (const std::string& language : kLanguages) {
        SCOPED_TRACE(language);
        std::vector<std::string> keys;
        for (const ProcessedDocumentInfo& info : lookUpDocuments(quiz, language, exists())) {
            SCOPED_TRACE(info.key);
            keys.push_back(info.key);
            types.insert(info.detail.displayType);
            EXPECT_TRUE(info.found);
            ASSERT_TRUE(info.path);
            EXPECT_TRUE(info.path->starts_with(kQuizData + "NetworkingEssentials-" + language +
                                               "-" + info.detail.name + "."))
                << *info.path;
            // Each document key also needs an icon picture under "assets/images".
            EXPECT_TRUE(m_loader.checkBinaryAssetExists("assets/images/" + info.key + ".png"));
        }
        EXPECT_THAT(keys, ElementsAre("flashcards", "ports", "studyguide", "cheatsheet", "mindmap",
                                      "bonusquestions"));
    }
    EXPECT_EQ(types.size(), 6u);
}

TEST_F(ShippedDocumentsTest, MindMapHasAPictureAndAnOutlineInEachLanguage) {
    for (const std::string& language : kLanguages) {
        SCOPED_TRACE(language);
        const std::string base = kQuizData + "NetworkingEssentials-" + language + "-mindmap";
        const auto pictures = mindMapPictureCandidates(kQuizName, language);
        // The first existing candidate is the .svg, so no .pdf is installed at the quiz folder for
        // either language.
        const auto picture = std::find_if(pictures.begin(), pictures.end(), exists());
        ASSERT_NE(picture, pictures.end());
        EXPECT_EQ(*picture, base + ".svg");
        EXPECT_EQ(mindMapOutlineCandidates(kQuizName, language).front(), base + ".mm");
        EXPECT_TRUE(m_loader.loadBinaryAsset(base + ".mm"));
    }
}

TEST_F(ShippedDocumentsTest, GlossariesHoldTheSameFortyOrMoreTermsInBothLanguages) {
    // Created before any glossary is loaded, so it sees the loader's fallback messages checked at
    // the end.
    const testing::LogCapture logs;
    std::vector<std::size_t> counts;
    std::vector<std::size_t> categories;
    for (const std::string& language : kLanguages) {
        SCOPED_TRACE(language);
        const std::vector<Flashcard> cards =
            loadGlossary(m_loader, glossaryPath(kQuizName, language));
        std::set<std::string> terms;
        std::set<std::string> names;
        for (const Flashcard& card : cards) {
            EXPECT_FALSE(card.term.empty() || card.definition.empty() || card.category.empty());
            terms.insert(card.term);
            names.insert(card.category);
        }
        // The set drops repeated terms, so a smaller set means a term appears twice.
        EXPECT_EQ(terms.size(), cards.size()) << "a term is listed twice";
        counts.push_back(cards.size());
        categories.push_back(names.size());
    }
    EXPECT_GE(counts[0], 40u);
    EXPECT_EQ(counts[0], counts[1]);
    EXPECT_EQ(categories[0], categories[1]);
    // A fallback to English would hide a missing German glossary behind equal counts.
    EXPECT_FALSE(logs.contains("trying English fallback"));
    // Both glossaries ship encrypted with the edition's key.
    EXPECT_FALSE(logs.contains("trying unencrypted"));
}

// Equality means every quiz category has at least one term and the glossary uses no other
// category.
TEST_F(ShippedDocumentsTest, GlossaryHasTermsOfEveryCategoryOfTheQuiz) {
    std::set<std::string> categories;
    for (const QuestionCategory& category : shippedQuiz().categories) {
        categories.insert(category.name);
    }
    std::set<std::string> covered;
    for (const Flashcard& card : loadGlossary(m_loader, glossaryPath(kQuizName, "en"))) {
        covered.insert(card.category);
    }
    // The German glossary has as many categories as the English one (checked above).
    EXPECT_EQ(covered, categories);
}

// The number that opens the flashcards card's description in a language.
std::size_t termsNamedOnTheFlashcardsCard(const std::string& language) {
    // Reads the translation file from the source tree, not from the installed assets.
    const auto translations = nlohmann::json::parse(readFileBytes(
        std::filesystem::path(TRAINER_SOURCE_ASSETS_DIR) / "translations" / (language + ".json")));
    const std::string description =
        translations.at("supportingDocuments").at("flashcards").at("description");
    // std::stoul reads only the leading digits; a description beginning "40 terms" gives 40, and
    // one without a leading number throws.
    return std::stoul(description);
}

TEST_F(ShippedDocumentsTest, FlashcardsCardNamesTheNumberOfTermsInTheGlossary) {
    for (const std::string& language : kLanguages) {
        SCOPED_TRACE(language);
        EXPECT_EQ(termsNamedOnTheFlashcardsCard(language),
                  loadGlossary(m_loader, glossaryPath(kQuizName, language)).size());
    }
}

// The first row must be the header, and the compared row counts include it.
TEST_F(ShippedDocumentsTest, ListsHaveHeadlineAndDescriptionOnEveryRowInBothLanguages) {
    for (const std::string name : {"well-known-ports", "bonus-questions"}) {
        std::vector<std::size_t> rows;
        for (const std::string& language : kLanguages) {
            SCOPED_TRACE(name + " " + language);
            const CsvTable table =
                parseCsv(text(kQuizData + "NetworkingEssentials-" + language + "-" + name + ".csv"),
                         kTabularListCsv);
            ASSERT_FALSE(table.empty());
            EXPECT_EQ(table[0], (CsvRow{"headline", "description"}));
            for (std::size_t row = 1; row < table.size(); ++row) {
                // Each data row must have exactly two cells, both non-empty after csvCellText.
                ASSERT_EQ(table[row].size(), 2u) << row;
                EXPECT_FALSE(csvCellText(table[row][0]).empty() ||
                             csvCellText(table[row][1]).empty())
                    << row;
            }
            rows.push_back(table.size());
        }
        EXPECT_EQ(rows[0], rows[1]) << name;
    }
}

TEST_F(ShippedDocumentsTest, HtmlPagesLoadNothingFromOutsideAndRunNoScript) {
    for (const std::string& language : kLanguages) {
        SCOPED_TRACE(language);
        const std::string page =
            text(kQuizData + "NetworkingEssentials-" + language + "-study-guide.html");
        EXPECT_THAT(page, HasSubstr("<h1>"));
        // Any of these substrings would let the page load a script or outside content.
        for (const char* banned : {"<script", "://", "src=", "href=", "<img", "<link"}) {
            EXPECT_THAT(page, Not(HasSubstr(banned)));
        }
    }
}

// The picture path comes from the config of the built-in edition.
TEST_F(ShippedDocumentsTest, WelcomePictureIsInstalled) {
    EXPECT_TRUE(m_loader.checkBinaryAssetExists(m_config.welcomeImagePath()));
}

}  // namespace
}  // namespace trainer
