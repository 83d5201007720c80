/*
 * Checks how Localisation turns keys into texts from per-language JSON files in a temporary
 * folder. It looks keys up through nested groups and dotted names, fills positional arguments and
 * picks plural forms. Keys a language lacks come from the fallback language. The start language is
 * chosen from the saved preference or the device locale. Switching languages reruns registered
 * retranslation functions and can drive Qt's default locale. Unreadable files and language codes
 * that leave the folder are logged.
 */
#include "app/shell/localisation.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QSignalSpy>
#include <memory>
#include <optional>

#include "tests/support/log_capture.h"
#include "tests/support/memory_preferences.h"
#include "tests/support/temporary_folder.h"

namespace trainer {
namespace {

// The group "settings" holds the dotted key "language.label", so "settings.language.label" is
// reached across a group and a dotted name. "common.onlyEnglish" exists only here, which the
// fallback test relies on.
const char* const kEnglish = R"({
  "dashboard": {
    "title": "Dashboard",
    "questions": {"one": "{0} question", "other": "{0} questions"}
  },
  "results.score": "{0} of {1} points in {2}",
  "common.onlyEnglish": "Only in English",
  "settings": {"language.label": "Language"}
})";

// Lacks "common.onlyEnglish", so a German lookup of that key must come from English.
const char* const kGerman = R"({
  "dashboard": {
    "title": "Übersicht",
    "questions": {"one": "{0} Frage", "other": "{0} Fragen"}
  },
  "results.score": "{0} von {1} Punkten in {2}",
  "settings": {"language.label": "Sprache"}
})";

class LocalisationTest : public ::testing::Test {
protected:
    LocalisationTest() {
        folder.write("en.json", kEnglish);
        folder.write("de.json", kGerman);
    }

    // Every start uses en and de as the supported languages and en as the fallback, over the same
    // preferences. A language saved by one start is therefore read by the next. The device locale
    // decides only when nothing usable is saved.
    std::unique_ptr<Localisation> start(const QString& device = "en_US") {
        return std::make_unique<Localisation>(LocalisationSetup{folder.path(), {"en", "de"}, "en"},
                                              preferences, QLocale(device));
    }

    testing::TemporaryFolder folder;
    // Shared with each Localisation so that it outlives it. Cases that need an empty store replace
    // it before calling start, which reads the member at call time.
    std::shared_ptr<testing::MemoryPreferences> preferences =
        std::make_shared<testing::MemoryPreferences>();
};

TEST_F(LocalisationTest, LooksUpNestedAndDottedKeys) {
    const auto english = start();
    EXPECT_EQ(english->tr("dashboard.title"), "Dashboard");
    EXPECT_EQ(english->tr("results.score", 1, 2, "x"), "1 of 2 points in x");
    EXPECT_EQ(english->tr("settings.language.label"), "Language");
}

TEST_F(LocalisationTest, FillsPositionalArgumentsOfEveryKindAndLeavesOthersAlone) {
    const auto english = start();
    EXPECT_EQ(english->tr("results.score", 7, QString("10"), std::string("Prüfung")),
              "7 of 10 points in Prüfung");
    // A missing argument leaves its placeholder as it stands, so {1} and {2} stay in the text.
    EXPECT_EQ(english->tr("results.score", 7), "7 of {1} points in {2}");
    // An argument with no placeholder is ignored.
    EXPECT_EQ(english->tr("dashboard.title", "unused"), "Dashboard");
}

TEST_F(LocalisationTest, ChoosesThePluralFormByTheCount) {
    struct Case {
        QString language;
        long long count;
        QString expected;
    };
    // In both languages only a count of exactly 1 takes the "one" form, so 0 and 21 both take
    // "other".
    const std::vector<Case> cases = {{"en", 1, "1 question"},  {"en", 0, "0 questions"},
                                     {"en", 2, "2 questions"}, {"de", 1, "1 Frage"},
                                     {"de", 0, "0 Fragen"},    {"de", 21, "21 Fragen"}};
    for (const Case& c : cases) {
        const auto localisation = start(c.language);
        EXPECT_EQ(localisation->trPlural("dashboard.questions", c.count), c.expected)
            << c.language.toStdString() << " " << c.count;
    }
    // Without a count the first argument counts, when it is a number.
    EXPECT_EQ(start()->tr("dashboard.questions", 1), "1 question");
    // The string "21" parses as a number, so it selects the plural form just as the integer 21
    // would.
    EXPECT_EQ(start()->translate({"dashboard.questions", {"21"}}), "21 questions");
    // "one" is not a number, so the "other" form is used and filled with the text as given.
    EXPECT_EQ(start()->tr("dashboard.questions", "one"), "one questions") << "no number: other";
}

TEST_F(LocalisationTest, TakesAKeyTheLanguageLacksFromTheFallbackLanguage) {
    const auto german = start("de_DE");
    EXPECT_EQ(german->language(), "de");
    EXPECT_EQ(german->tr("dashboard.title"), "Übersicht");
    EXPECT_EQ(german->tr("common.onlyEnglish"), "Only in English");
}

TEST_F(LocalisationTest, ShowsAKeyNoLanguageHasAsTheKey) {
    EXPECT_EQ(start("de_DE")->tr("nowhere.to.be.found", 3), "nowhere.to.be.found");
    // "dashboard" names a group, not a text, so the key itself is shown.
    EXPECT_EQ(start()->tr("dashboard"), "dashboard") << "a group of keys is no text";
}

TEST_F(LocalisationTest, StartsWithTheSavedLanguageElseTheDevicesWhenSupported) {
    struct Case {
        std::optional<std::string> saved;
        QString device;
        QString expected;
    };
    // de_AT still gives de through its language part. fr_FR and C fall back to en. A saved "fr" is
    // unsupported and yields en, not the device's de.
    const std::vector<Case> cases = {{std::nullopt, "de_DE", "de"}, {std::nullopt, "de_AT", "de"},
                                     {std::nullopt, "en_GB", "en"}, {std::nullopt, "fr_FR", "en"},
                                     {std::nullopt, "C", "en"},     {"de", "en_US", "de"},
                                     {"fr", "de_DE", "en"}};
    for (const Case& c : cases) {
        // A fresh store per case keeps one case's saved language from reaching the next.
        preferences = std::make_shared<testing::MemoryPreferences>();
        if (c.saved) {
            preferences->setText("locale", *c.saved);
        }
        EXPECT_EQ(start(c.device)->language(), c.expected)
            << c.saved.value_or("none") << " " << c.device.toStdString();
    }
}

TEST_F(LocalisationTest, SavedLanguageIsChosenAtTheNextStart) {
    start("en_US")->setLanguage("de");

    EXPECT_EQ(preferences->text("locale"), "de");
    const auto next = start("en_US");
    EXPECT_EQ(next->language(), "de");
    EXPECT_EQ(next->tr("settings.language.label"), "Sprache");
}

TEST_F(LocalisationTest, SwitchingTheLanguageRetranslatesShownScreens) {
    const auto localisation = start();
    QSignalSpy spy(&localisation->changes(), &LanguageChanges::languageChanged);
    auto label = std::make_unique<QLabel>();
    localisation->retranslateWith(label.get(),
                                  [&] { label->setText(localisation->tr("dashboard.title")); });
    EXPECT_EQ(label->text(), "Dashboard");

    localisation->setLanguage("de");
    EXPECT_EQ(label->text(), "Übersicht");
    // Setting the current language again, or the unsupported fr, changes nothing and emits no
    // signal, so the spy sees only the switch to de.
    localisation->setLanguage("de");
    localisation->setLanguage("fr");
    EXPECT_EQ(localisation->language(), "de");
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toString(), "de");

    // Destroying the label drops its retranslation function. The next switch still signals but no
    // longer touches the deleted label.
    label.reset();
    localisation->setLanguage("en");  // the label's function went with it
    EXPECT_EQ(spy.count(), 2);
}

TEST_F(LocalisationTest, DrivenDefaultLocaleFollowsEveryLanguageAndReachesStandingWidgets) {
    // QLocale::setDefault is process-wide, so the starting default is kept and restored at the end
    // to avoid leaking into later tests.
    const QLocale before;
    const auto localisation = start();
    localisation->setLanguage("de");
    EXPECT_EQ(QLocale().name(), before.name()) << "only when asked to";
    localisation->setLanguage("en");

    // From here on, each language switch sets the default QLocale: en becomes en_US and de becomes
    // de_DE. Existing widgets such as standing follow it.
    localisation->driveQtLanguage();
    EXPECT_EQ(QLocale().name(), "en_US");
    const QLabel standing;
    localisation->setLanguage("de");
    EXPECT_EQ(QLocale().name(), "de_DE");
    EXPECT_EQ(standing.locale().name(), "de_DE");
    localisation->setLanguage("en");
    EXPECT_EQ(standing.locale().name(), "en_US");
    QLocale::setDefault(before);
}

TEST_F(LocalisationTest, UnreadableDocumentIsLoggedAndTheFallbackTextsStay) {
    // The German file no longer parses, so German lookups get the English texts instead.
    folder.write("de.json", "{ not json");
    testing::LogCapture log;

    const auto german = start("de_DE");

    EXPECT_EQ(german->tr("dashboard.title"), "Dashboard");
    EXPECT_TRUE(log.contains("Could not read the translations"));
}

TEST_F(LocalisationTest, LanguageCodeThatIsNoFileNameReadsNothingOutsideTheFolder) {
    folder.write("outside.json", kEnglish);
    folder.write("translations/de.json", kGerman);
    testing::LogCapture log;

    // "../outside" would point at outside.json one level above the translations folder. The code
    // is refused and logged, so no texts load and even the fallback shows keys as they are.
    const Localisation localisation(
        LocalisationSetup{folder.path() / "translations", {"de", "../outside"}, "../outside"},
        preferences, QLocale("fr_FR"));

    EXPECT_EQ(localisation.tr("dashboard.title"), "dashboard.title");
    EXPECT_TRUE(log.contains("Language code is no file name"));
}

}  // namespace
}  // namespace trainer
