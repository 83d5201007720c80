// The shipped texts of each language keep one word per concept and one spelling, as
// docs/terms.md lists them: the screens' translations, the help pages, the question bank and the
// supporting documents.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>
#include <vector>

#include "domain/support/file_reader.h"

namespace trainer {
namespace {

namespace fs = std::filesystem;

// The text that the user reads in a file: every string of a translation file, the whole of
// any other.
void collectStrings(const nlohmann::json& value, std::string& text) {
    // Each string ends with a newline so that strings next to each other stay apart: an avoided
    // phrase cannot be formed from the end of one value and the start of the next. The percentage
    // check for German also relies on this, because it treats a newline before '%' as allowed.
    if (value.is_string()) {
        text += value.get<std::string>() + '\n';
        return;
    }
    // Arrays and objects are walked recursively, and iterating an object yields its values, not
    // its keys, so translation keys are never searched. Numbers, booleans and null add nothing to
    // the text.
    if (value.is_structured()) {
        for (const nlohmann::json& child : value) {
            collectStrings(child, text);
        }
    }
}

// One searched file: its bare file name, used in failure messages, and the text the checks run
// over.
struct ShippedText {
    std::string file;
    std::string text;
};

// The shipped files of one language, told by their names: "de.json", "dashboard-de.html",
// "NetworkingEssentials-de-glossary.csv".
std::vector<ShippedText> shippedTexts(const std::string& language) {
    // The language code must stand at the start of the name or directly after a hyphen, and must
    // be followed by a hyphen or a dot. For "de", "de.json" matches through the start anchor,
    // "dashboard-de.html" through ".*-", and "node.json" does not match, because the letter before
    // "de" is not a hyphen.
    const std::regex ofLanguage("(^|.*-)" + language + "([-.].*)");
    std::vector<ShippedText> texts;
    // The whole asset tree is walked, subfolders included. The root comes from the build macro
    // TRAINER_SOURCE_ASSETS_DIR.
    for (const auto& entry : fs::recursive_directory_iterator(TRAINER_SOURCE_ASSETS_DIR)) {
        const std::string name = entry.path().filename().string();
        const std::string extension = entry.path().extension().string();
        // Only these four extensions count as text; any other file is skipped even when its name
        // carries the language.
        const bool readable = extension == ".json" || extension == ".html" || extension == ".csv" ||
                              extension == ".mm";
        // A directory whose name happens to match the language pattern is skipped as well.
        if (!entry.is_regular_file() || !readable || !std::regex_match(name, ofLanguage)) {
            continue;
        }
        // Files other than JSON are searched as raw bytes, so markup, attribute values and CSV
        // separators are part of the searched text.
        std::string text = readFileBytes(entry.path());
        if (extension == ".json") {
            std::string strings;
            // A malformed JSON file makes parse throw, which fails the test instead of silently
            // leaving the file out.
            collectStrings(nlohmann::json::parse(text), strings);
            text = strings;
        }
        texts.push_back({name, text});
    }
    return texts;
}

// A wording that must not appear in the shipped files of one language, with the listed term to use
// instead; the replacement is only shown in the failure message.
struct AvoidedWord {
    const char* language;
    const char* word;  // matched as written, capitals included
    const char* instead;
};

// Prints a parameter as its language and word, so gtest names the case readably in its output.
std::ostream& operator<<(std::ostream& out, const AvoidedWord& avoided) {
    return out << avoided.language << " \"" << avoided.word << '"';
}

class ShippedWording : public ::testing::TestWithParam<AvoidedWord> {};

TEST_P(ShippedWording, UsesTheListedTermInstead) {
    const AvoidedWord& avoided = GetParam();
    const std::vector<ShippedText> texts = shippedTexts(avoided.language);
    // Guards against a test that passes because it searched nothing: a wrong asset root or a
    // language code that matches no file names would otherwise find zero files and pass.
    ASSERT_GT(texts.size(), 10u);
    for (const ShippedText& shipped : texts) {
        // A plain case-sensitive substring search with no word boundaries. "avorite" therefore
        // catches "Favorite" and "favorites" alike, while "Durchläufe" needs its own entry because
        // "ä" differs from "a".
        EXPECT_EQ(shipped.text.find(avoided.word), std::string::npos)
            << shipped.file << ": write \"" << avoided.instead << '"';
    }
}

// Each value becomes its own test. Entries that start with a closing brace, such as "}h" or "}
// sec", match a unit written straight after a '}' in the text.
INSTANTIATE_TEST_SUITE_P(
    Terms, ShippedWording,
    ::testing::Values(
        AvoidedWord{"de", "Durchlauf", "Durchgang"}, AvoidedWord{"de", "Durchläuf", "Durchgänge"},
        AvoidedWord{"de", "durchlauf", "durchgang"}, AvoidedWord{"de", "durchläuf", "durchgänge"},
        AvoidedWord{"de", "Quizze", "die Quiz"}, AvoidedWord{"de", "Starttaste", "Schaltfläche"},
        AvoidedWord{"de", "Prüfungsbereitschaft", "Prüfungsreife"},
        AvoidedWord{"de", "Meine Fragen", "Eigene Fragen"},
        AvoidedWord{"de", "Rückmeldung", "Feedback"}, AvoidedWord{"de", "Zeitbonus", "Tempobonus"},
        AvoidedWord{"de", "Trainer", "das Programm"}, AvoidedWord{"de", "} T.", "Tag, Tage"},
        AvoidedWord{"de", "Prüfungstermin", "Prüfungsdatum"},
        AvoidedWord{"de", "alle Zeiten", "die Liste „Gesamt“"},
        AvoidedWord{"de", "Einblick", "Auswertung"},
        AvoidedWord{"de", "Schnitt pro", "Durchschnitt"},
        AvoidedWord{"de", "richtige Fragen", "Fragen im Status „richtig“"},
        AvoidedWord{"de", "richtiger Fragen", "Fragen im Status „richtig“"},
        AvoidedWord{"de", "vergessenen Fragen", "Fragen im Status „vergessen“"},
        AvoidedWord{"de", "die vergessenen", "die im Status „vergessen“"},
        AvoidedWord{"de", "dann falsche", "dann die im Status „falsch“"},
        AvoidedWord{"de", "oder „vergessen“ zusammen", "„falsch“ und der im Status „vergessen“"},
        AvoidedWord{"de", "für ein Training", "für einen Trainingsdurchgang"},
        AvoidedWord{"de", "Sobald alles gespeichert", "Sobald der Durchgang gespeichert ist"},
        AvoidedWord{"en", "correct questions", "questions in the status \"correct\""},
        AvoidedWord{"en", "forgotten ones", "those in the status \"forgotten\""},
        AvoidedWord{"en", "wrong ones", "those in the status \"wrong\""},
        AvoidedWord{"en", "or \"forgotten\" together", "\"wrong\" and those in the status"},
        AvoidedWord{"en", "monthly and all time", "\"Today\", \"This week\", …"},
        AvoidedWord{"en", "exam date has passed", "The exam date has been reached"},
        AvoidedWord{"en", "as soon as everything is saved", "as soon as the run is saved"},
        AvoidedWord{"en", "avorite", "avourite"}, AvoidedWord{"en", "learnt", "learned"},
        AvoidedWord{"en", "ass rate", "ass mark"}, AvoidedWord{"en", "ategorized", "ategorised"},
        AvoidedWord{"en", "ime bonus", "speed bonus"}, AvoidedWord{"en", "first quiz", "first run"},
        AvoidedWord{"en", "}h", "} h"}, AvoidedWord{"en", "}m", "} min"},
        AvoidedWord{"en", "} sec", "} s"}),
    [](const ::testing::TestParamInfo<AvoidedWord>& info) {
        // The test name is the language, an underscore, and the word with every byte that is not
        // alphanumeric turned into '_'. Casting to unsigned char keeps UTF-8 bytes above 127 valid
        // arguments for isalnum.
        std::string name = std::string(info.param.language) + "_";
        for (const char c : std::string(info.param.word)) {
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        // The index is appended so that names stay unique. For example, {"en", "} sec"} is value
        // 39 and becomes "en___sec_39".
        return name + "_" + std::to_string(info.index);
    });

// German writes a space before the percent sign ("70,0 %"), English none ("70.0%").
TEST(ShippedWordingOfPercentages, FollowsEachLanguage) {
    // The German rule flags any character other than a space or a newline directly before '%', so
    // "70,0%" fails, while "70,0 %" or a string that starts with "%" passes. The English rule
    // flags a digit or closing brace followed by a space and '%', such as "70.0 %" or "{value} %".
    const std::pair<const char*, std::regex> rules[] = {
        {"de", std::regex(R"([^ \n]%)")},
        {"en", std::regex(R"([0-9}] %)")},
    };
    for (const auto& [language, wrong] : rules) {
        for (const ShippedText& shipped : shippedTexts(language)) {
            std::smatch found;
            // On a match, found holds the first offending text, which is printed next to the file
            // name.
            EXPECT_FALSE(std::regex_search(shipped.text, found, wrong))
                << language << ' ' << shipped.file << ": \"" << found.str() << '"';
        }
    }
}

}  // namespace
}  // namespace trainer
