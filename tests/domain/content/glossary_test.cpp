/*
 * Tests glossary loading, which reads a CSV asset through AssetLoader and turns its rows into
 * flashcards. loadGlossary asks the loader for the file of the interface language and falls back
 * to the English file named by englishGlossaryPath. Paths that are not asset paths are refused
 * before any read, and each way of failing has its own message. parseGlossary finds its columns by
 * header name and can filter rows by a flashcard column.
 */
#include "domain/content/glossary.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "domain/support/json_reading.h"
#include "tests/support/log_capture.h"
#include "tests/support/temporary_folder.h"

namespace trainer {
namespace {

using ::testing::ElementsAre;
using testing::LogCapture;
using testing::TemporaryFolder;

// Asset path of the folder that writeAsset fills once "assets/" maps to the bundle folder.
const std::string kFolder = "assets/data/quizzes/quiz_data/";

std::vector<std::string> termsOf(const std::vector<Flashcard>& cards) {
    std::vector<std::string> terms;
    for (const Flashcard& card : cards) {
        terms.push_back(card.term);
    }
    return terms;
}

class GlossaryTest : public ::testing::Test {
protected:
    // Writes by file name straight into the bundle folder that kFolder names.
    void writeAsset(const std::string& name, const std::string& text) const {
        m_folder.write("bundle/data/quizzes/quiz_data/" + name, text);
    }

    TemporaryFolder m_folder;
    LogCapture m_logs;
    // Key inputs are irrelevant here because the fixtures are plain files.
    AssetLoader m_loader{AssetFolder(m_folder.path() / "bundle"),
                         m_folder.path() / "documents",
                         {"4701839260", "esterby"}};
};

TEST_F(GlossaryTest, ReadsTheGlossaryOfTheInterfaceLanguage) {
    writeAsset("NetBasics-de-glossary.csv",
               "headline,description,category\nRouter,Leitet Pakete weiter,Ger\xC3\xA4te\n"
               "Switch,Verbindet Ger\xC3\xA4te,Ger\xC3\xA4te\n");
    writeAsset("NetBasics-en-glossary.csv", "headline,description,category\nRouter,Forwards,x\n");

    const std::vector<Flashcard> cards =
        loadGlossary(m_loader, kFolder + "NetBasics-de-glossary.csv");

    // Only the German file is read; the English twin is written to show that it is not chosen when
    // the localized file exists.
    EXPECT_THAT(cards,
                ElementsAre(Flashcard{"Router", "Leitet Pakete weiter", "Ger\xC3\xA4te"},
                            Flashcard{"Switch", "Verbindet Ger\xC3\xA4te", "Ger\xC3\xA4te"}));
    // The length counts characters: the text is 99 bytes, but its three two-byte sequences count
    // once each, giving 96.
    EXPECT_TRUE(m_logs.contains("Successfully loaded localized CSV string, length: 96"));
    EXPECT_TRUE(m_logs.contains("Loaded 2 flashcards"));
    EXPECT_TRUE(m_logs.contains("First flashcard: Router - Ger\xC3\xA4te"));
    // The category appears once although both cards use it.
    EXPECT_TRUE(m_logs.contains("Categories found: [Ger\xC3\xA4te]"));
}

TEST_F(GlossaryTest, MissingLanguageFallsBackToEnglishInTheLanguageSegmentOnly) {
    // Only the language segment before "glossary" becomes "en"; the file with "-en-" in the other
    // segment is written to show that segment is left alone.
    writeAsset("Net-ab-Basics-en-glossary.csv", "headline,description,category\nHub,Repeats,Old\n");
    writeAsset("Net-en-Basics-en-glossary.csv", "headline,description,category\nWrong,File,x\n");

    const std::vector<Flashcard> cards =
        loadGlossary(m_loader, kFolder + "Net-ab-Basics-de-glossary.csv");

    EXPECT_THAT(termsOf(cards), ElementsAre("Hub"));
    EXPECT_TRUE(m_logs.contains("Localized version not found, trying English fallback: " + kFolder +
                                "Net-ab-Basics-en-glossary.csv"));
    // 30 bytes of header plus 16 of the row give 46, all ASCII.
    EXPECT_TRUE(m_logs.contains("Successfully loaded English fallback CSV string, length: 46"));
}

TEST_F(GlossaryTest, GlossaryThatCannotBeFoundFailsWithItsMessage) {
    // An English path has no fallback, a missing German file fails only after its English fallback
    // is also missing, and a name without a language segment fails like an English one.
    const std::pair<std::string, std::string> cases[] = {
        {"NetBasics-en-glossary.csv", "Could not load flashcard content"},
        {"NetBasics-de-glossary.csv", "Could not load English fallback flashcard content"},
        {"NetBasics-glossary.csv", "Could not load flashcard content"},
    };
    for (const auto& [name, message] : cases) {
        try {
            loadGlossary(m_loader, kFolder + name);
            ADD_FAILURE() << name << " loaded";
        } catch (const GlossaryError& error) {
            EXPECT_EQ(error.what(), message) << name;
        }
    }
    EXPECT_TRUE(m_logs.contains("Error loading flashcards"));
}

TEST_F(GlossaryTest, PathOutsideTheAssetsFolderIsRefusedUnread) {
    m_folder.write("NetBasics-en-glossary.csv", "headline,description,category\nX,Y,Z\n");
    const std::string outside = (m_folder.path() / "NetBasics-en-glossary.csv").string();
    // Both a path leading out through ".." and an absolute path to an existing file are refused,
    // with the path in the message.
    for (const std::string& path : {std::string("assets/../NetBasics-en-glossary.csv"), outside}) {
        try {
            loadGlossary(m_loader, path);
            ADD_FAILURE() << path << " loaded";
        } catch (const GlossaryError& error) {
            EXPECT_EQ(error.what(), "Not an asset path: " + path);
        }
    }
    // No AssetLoader line means the file was never read.
    EXPECT_FALSE(m_logs.contains("AssetLoader"));
}

TEST(Glossary, EnglishPathReplacesOnlyTheLanguageSegmentOfTheFileName) {
    // Only the language segment of the file name changes; the same segment in a folder name, an
    // upper-case segment, a name without one and an already English name stay as they are.
    const std::pair<std::string, std::string> cases[] = {
        {"a/q-de-x/Quiz-de-glossary.csv", "a/q-de-x/Quiz-en-glossary.csv"},
        {"Net-ab-Basics-fr-glossary.csv", "Net-ab-Basics-en-glossary.csv"},
        {"a/Quiz-en-glossary.csv", "a/Quiz-en-glossary.csv"},
        {"a/Quiz-DE-glossary.csv", "a/Quiz-DE-glossary.csv"},
        {"a-de-/Quiz-glossary.csv", "a-de-/Quiz-glossary.csv"},
        {"-de-", "-en-"},
    };
    for (const auto& [path, english] : cases) {
        EXPECT_EQ(englishGlossaryPath(path), english) << path;
    }
}

TEST(Glossary, FlashcardColumnKeepsOnlyRowsMarkedY) {
    const std::string text =
        "headline,description,category,use_in_flashcards\n"
        "Yes,d,c,Y\nLower,d,c, y \nWord,d,c,yes\nEmpty,d,c,\nNo,d,c,N\n";
    // A row is kept when its trimmed flashcard cell is "Y" in either case; "yes", empty and "N"
    // are dropped, and without the column every row is kept.
    EXPECT_THAT(termsOf(parseGlossary(text)), ElementsAre("Yes", "Lower"));

    const std::string withoutColumn = "headline,description,category\nA,d,c\nB,d,c\n";
    EXPECT_THAT(termsOf(parseGlossary(withoutColumn)), ElementsAre("A", "B"));
}

TEST(Glossary, HeadersAreFoundTrimmedInAnyCaseAndOrderAndCellsAsText) {
    const std::string text =
        " Category ,EXTRA,DESCRIPTION, headline\r\n"
        "Numbers,ignored,1.50,007\n"
        "\n"
        " , ,\r\n"
        " Net ,,Two words,Term\r\n";
    // Headers are matched trimmed and in any case and order, and extra columns are ignored; cells
    // are trimmed and numbers come back as their plain text ("007" becomes "7", "1.50" becomes
    // "1.5"), and blank lines and rows of blanks are skipped.
    EXPECT_THAT(parseGlossary(text), ElementsAre(Flashcard{"7", "1.5", "Numbers"},
                                                 Flashcard{"Term", "Two words", "Net"}));
}

TEST(Glossary, GlossaryWithoutRowsOrCardsGivesNoCardsAndBrokenOnesFail) {
    EXPECT_TRUE(parseGlossary("").empty());
    EXPECT_TRUE(parseGlossary("headline,description,category\n").empty());
    // The try and rethrow let the message be checked while EXPECT_THROW still checks the error
    // type.
    EXPECT_THROW(
        {
            try {
                parseGlossary("headline,category\nA,c\n");
            } catch (const GlossaryError& error) {
                EXPECT_STREQ(error.what(), "Required columns missing in glossary CSV");
                throw;
            }
        },
        GlossaryError);
    // A row with content but fewer cells than the header throws, unlike a row of blanks.
    EXPECT_THROW(parseGlossary("headline,description,category\nShort,row\n"), GlossaryError);
}

TEST(Glossary, FlashcardHasTextAndJsonForms) {
    const Flashcard card{"Router", "Forwards packets", "Devices"};
    // Text and JSON forms list term, definition and category in that order.
    EXPECT_EQ(card.toString(),
              "Flashcard(term: Router, definition: Forwards packets, category: Devices)");
    EXPECT_EQ(card.toJson().dump(),
              R"({"term":"Router","definition":"Forwards packets","category":"Devices"})");
}

}  // namespace
}  // namespace trainer
