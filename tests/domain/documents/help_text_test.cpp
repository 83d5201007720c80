/*
 * Tests that help texts are read from "helptexts/<topic>-<language>.html" under an assets folder.
 * The language is used only if it is in the given list and passes the file-name guard; otherwise
 * English is read. A topic must exactly match an entry of kHelpTopics, or AssetError is thrown
 * without any file being read. AssetError is also thrown when neither the language nor English has
 * a file.
 */
#include "domain/documents/help_text.h"

#include <gtest/gtest.h>

#include <ostream>

#include "tests/support/temporary_folder.h"

namespace trainer {
namespace {

const std::vector<std::string> kLanguages = {"en", "de"};

// An assets folder with the English and German dashboard documents, the English statistics
// document alone, and files that a topic or language outside the lists would name.
class HelpText : public ::testing::Test {
protected:
    HelpText() {
        folder.write("helptexts/dashboard-en.html", "dashboard en");
        folder.write("helptexts/dashboard-de.html", "dashboard de");
        folder.write("helptexts/statistics-en.html", "statistics en");
        folder.write("helptexts/dashboard-fr.html", "dashboard fr");
        // The only thing keeping this file out of reach is that its topic is not listed.
        folder.write("helptexts/secret-en.html", "secret en");
        // From "helptexts/", the topic "../x" with English would name this file at the folder
        // root.
        folder.write("x-en.html", "outside en");
    }

    testing::TemporaryFolder folder;
    // Rooted at the temporary folder, so "assets/helptexts/..." resolves to the folder's own
    // "helptexts" directory.
    AssetFolder assets{folder.path()};
};

TEST_F(HelpText, ReadsTheDocumentOfTheLanguage) {
    EXPECT_EQ(readHelpText(assets, "dashboard", "de", kLanguages), "dashboard de");
    EXPECT_EQ(readHelpText(assets, "dashboard", "en", kLanguages), "dashboard en");
}

TEST_F(HelpText, FallsBackToEnglishWhenTheLanguageHasNone) {
    EXPECT_EQ(readHelpText(assets, "statistics", "de", kLanguages), "statistics en");
}

// "leaderboard" has no file in either language, so the English fallback fails as well.
TEST_F(HelpText, FailsWhenNeitherTheLanguageNorEnglishHasOne) {
    EXPECT_THROW(readHelpText(assets, "leaderboard", "de", kLanguages), AssetError);
    EXPECT_THROW(readHelpText(assets, "leaderboard", "en", kLanguages), AssetError);
}

TEST_F(HelpText, ReadsOnlyTheLanguagesItIsGivenAndEnglish) {
    // "fr" has a file but is not in kLanguages, so English is read. English is read for "en" even
    // when the list holds only "de".
    EXPECT_EQ(readHelpText(assets, "dashboard", "fr", kLanguages), "dashboard en");
    EXPECT_EQ(readHelpText(assets, "dashboard", "fr", {"fr"}), "dashboard fr");
    EXPECT_EQ(readHelpText(assets, "dashboard", "en", {"de"}), "dashboard en");
    EXPECT_EQ(readHelpText(assets, "dashboard", "../x", {"../x"}), "dashboard en")
        << "a listed language still goes through the file-name guard";
}

struct ForeignTopic {
    const char* name;
    const char* topic;
};

void PrintTo(const ForeignTopic& c, std::ostream* out) {
    *out << c.name;
}

class HelpTextForeignTopic : public HelpText, public ::testing::WithParamInterface<ForeignTopic> {};

// Every topic is refused in both languages, and helpTextPath refuses it too before any path is
// formed.
TEST_P(HelpTextForeignTopic, IsRefusedWithoutReadingTheFileItWouldName) {
    for (const std::string language : {"en", "de"}) {
        EXPECT_THROW(readHelpText(assets, GetParam().topic, language, kLanguages), AssetError)
            << language;
    }
    EXPECT_THROW(helpTextPath(GetParam().topic, "en", kLanguages), AssetError);
}

// "Dashboard" shows the topic match is case-sensitive, and "secret" shows that an existing file
// does not make a topic valid.
INSTANTIATE_TEST_SUITE_P(
    OutsideTheList, HelpTextForeignTopic,
    ::testing::Values(ForeignTopic{"unknownTopicWithAFile", "secret"},
                      ForeignTopic{"parentFolder", "../x"},
                      ForeignTopic{"pathThroughAKnownTopic", "dashboard/../secret"},
                      ForeignTopic{"absolutePath", "/etc/passwd"},
                      ForeignTopic{"otherCase", "Dashboard"}, ForeignTopic{"empty", ""}),
    [](const ::testing::TestParamInfo<ForeignTopic>& info) { return info.param.name; });

// Every topic in kHelpTopics is accepted by both isHelpTopic and helpTextPath.
TEST(HelpTextPath, NamesTheFileOfTheTopicAndLanguage) {
    EXPECT_EQ(helpTextPath("training-settings", "de", kLanguages),
              "assets/helptexts/training-settings-de.html");
    for (std::string_view topic : kHelpTopics) {
        EXPECT_TRUE(isHelpTopic(topic));
        EXPECT_NO_THROW(helpTextPath(topic, "en", kLanguages)) << topic;
    }
}

}  // namespace
}  // namespace trainer
