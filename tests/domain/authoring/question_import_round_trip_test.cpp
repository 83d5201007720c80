/*
 * Runs question imports through to the saved files and back. The fixture installs a shipped quiz 8
 * in a temporary bundle and gives a QuizManager a documents folder beside it. The static quiz
 * cache is cleared around each test, so no built quiz carries over between tests. A test builds
 * the quiz, lets QuestionImportService turn CSV bytes into an ImportResult, hands that result to
 * saveQuiz, and rebuilds to compare. One parameterized suite makes saves fail after a given number
 * of files. Another reads spreadsheet exports in several encodings, separators, line ends and
 * quotings, and checks them through a freshly started manager.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "domain/authoring/question_import_service.h"
#include "domain/content/quiz_manager.h"
#include "domain/support/file_error.h"
#include "tests/support/failing_writes.h"
#include "tests/support/log_capture.h"
#include "tests/support/quiz_test_files.h"
#include "tests/support/temporary_folder.h"

namespace trainer {
namespace {

using testing::entry;
using testing::questionIds;
using testing::QuizFiles;
using testing::TemporaryFolder;

// Replaces shipped question 2, adds three questions of a new category; the texts hold
// umlauts, number-like answers, quotes, a comma and line breaks.
const std::string kImportFile =
    "ID,CATEGORY,QUESTIONTYPE,QUESTION,CORRECTANSWERS,ANSWER1,ANSWER2,ANSWER3,EXPLANATION,REF,"
    "SCORE,DIFFICULTY\r\n"
    "2,Routing,single choice,Wie viele Bits hat eine IPv4-Adresse?,2,16,32,64,Vier Oktette zu je "
    "8 Bit.,RFC 791,2,4\r\n"
    ",Prüfungsfragen,single-choice,Welche Schreibweise ergibt als Zahl den Wert 31?,2,007,0x1F,"
    "\"1.10, gerundet\",,,,1\r\n"
    ",Prüfungsfragen,true-false,\"Gehört ein \"\"Rahmen\"\" zur Sicherungsschicht?\r\n(eine "
    "Antwort)\",1,Ja,Nein,,Ja: Rahmen sind die Einheit der Sicherungsschicht.,,,\r\n"
    ",Prüfungsfragen,,1.50,1,\"zwei\nZeilen\",2.0,,,,,\r\n";

class QuestionImportRoundTrip : public ::testing::Test {
protected:
    QuestionImportRoundTrip() {
        QuizManager::clearCacheForTesting();
        // m_manager is already constructed when this body runs, since members are built before the
        // constructor body, and every build in the tests comes after it.
        testing::installShippedQuiz(m_folder, "bundle", R"([{"id": 8, "quizname": "Net Basics"}])");
    }
    ~QuestionImportRoundTrip() override { QuizManager::clearCacheForTesting(); }

    // The import only produces a result; nothing is written until saveQuiz receives it.
    ImportResult importInto(const Quiz& quiz, const std::string& bytes) const {
        return QuestionImportService::importQuestions({"fragen-simple.csv", bytes},
                                                      QuizImportFormat::simple, quiz);
    }

    TemporaryFolder m_folder;
    testing::LogCapture m_logs;
    // Held in a shared_ptr because storedQuestions hands the same clock to a second manager.
    std::shared_ptr<const WallClock> m_clock =
        std::make_shared<SettableWallClock>(makeLocalDateTime(2026, 3, 7, 9, 30));
    QuizManager m_manager{AssetFolder(m_folder.path() / "bundle"), m_folder.path() / "documents",
                          testing::kTestKey, m_clock};
};

// The shipped questions have ids 1, 2 and 3. The row with ID 2 replaces question 2 in its place,
// and the three rows without an ID become 10001 to 10003. The new category is appended last, and
// the explanations follow the one shipped record.
TEST_F(QuestionImportRoundTrip, SavedImportBuildsIntoTheQuestionsTheFileSays) {
    const LoadedQuiz before = m_manager.build(entry());
    const ImportResult result = importInto(before.quiz, kImportFile);
    ASSERT_EQ(result.message, "Import successful");
    ASSERT_EQ(result.questions.size(), 4u);

    m_manager.saveQuiz(before, &result);
    const Quiz after = m_manager.build(entry()).quiz;

    EXPECT_EQ(questionIds(after), (std::vector<int>{1, 2, 3, 10001, 10002, 10003}));
    EXPECT_EQ(after.questions[1], result.questions[0]);  // in the shipped question's place
    EXPECT_EQ(std::vector<Question>(after.questions.begin() + 3, after.questions.end()),
              std::vector<Question>(result.questions.begin() + 1, result.questions.end()));
    EXPECT_EQ(after.categories.back(), result.categories.at(0));
    EXPECT_EQ(std::vector<Explanation>(after.explanations.begin() + 1, after.explanations.end()),
              result.explanations);

    // The texts are the file's, character for character.
    const Question& numbers = after.questions[3];
    // The answers stay text: "007" and "0x1F" are not read as numbers. The quoted "1.10, gerundet"
    // keeps its comma.
    ASSERT_EQ(numbers.answers.size(), 3u);
    EXPECT_EQ(numbers.answers[0].text, "007");
    EXPECT_EQ(numbers.answers[1].text, "0x1F");
    EXPECT_EQ(numbers.answers[2].text, "1.10, gerundet");
    // Doubled quotes become one quote, and the CRLF inside the quoted cell stays in the question.
    EXPECT_EQ(after.questions[4].text,
              "Gehört ein \"Rahmen\" zur Sicherungsschicht?\r\n(eine Antwort)");
    // "1.50" and "2.0" keep their exact digits, and the quoted answer keeps its bare LF.
    EXPECT_EQ(after.questions[5].text, "1.50");
    EXPECT_EQ(after.questions[5].answers[0].text, "zwei\nZeilen");
    EXPECT_EQ(after.questions[5].answers[1].text, "2.0");
    EXPECT_EQ(after.categories.back().name, "Prüfungsfragen");
    EXPECT_EQ(after.explanations[1].ref, "RFC 791");
}

// The second import runs against the saved quiz. Its question goes to 10004, one above 10003. The
// category name "Prüfungsfragen" matches the stored category, so no new one is made, and the
// explanation id is one past the last stored explanation.
TEST_F(QuestionImportRoundTrip, NextImportNumbersAboveTheSavedOnesAndFindsTheirCategory) {
    const LoadedQuiz before = m_manager.build(entry());
    const ImportResult first = importInto(before.quiz, kImportFile);
    m_manager.saveQuiz(before, &first);
    const LoadedQuiz saved = m_manager.build(entry());

    const ImportResult second =
        importInto(saved.quiz,
                   "CATEGORY,QUESTIONTYPE,QUESTION,CORRECTANSWERS,ANSWER1,ANSWER2,EXPLANATION\r\n"
                   "Prüfungsfragen,,Noch eine?,1,Ja,Nein,Weil.\r\n");

    ASSERT_EQ(second.questions.size(), 1u);
    EXPECT_EQ(second.questions[0].id, 10004);
    EXPECT_EQ(second.questions[0].questionCategoryId, first.categories.at(0).id);
    EXPECT_TRUE(second.categories.empty());
    ASSERT_EQ(second.explanations.size(), 1u);
    EXPECT_EQ(second.explanations[0].id, first.explanations.back().id + 1);
}

// One new question of its own category and explanation, each named after the letter.
std::string importOfOwnRecords(const std::string& letter) {
    // Each call adds a new category, question and explanation, all named after the letter, with
    // "Ja" marked correct.
    return "CATEGORY,QUESTIONTYPE,QUESTION,CORRECTANSWERS,ANSWER1,ANSWER2,EXPLANATION\r\n"
           "Kategorie " +
           letter + ",single choice,Frage " + letter + "?,1,Ja,Nein,Erklärung " + letter + "\r\n";
}

// Searches the list in order and gives nullptr when no record has the id.
template <typename Record>
const Record* recordWithId(const ContentList<Record>& records, int id) {
    const auto found = std::find_if(records.begin(), records.end(),
                                    [id](const Record& record) { return record.id == id; });
    return found == records.end() ? nullptr : &*found;
}

// Every question of the user's names the explanation and the category of its own letter.
void expectOwnRecordsForEveryQuestion(const Quiz& quiz) {
    for (const Question& question : quiz.questions) {
        // Shipped questions are left out; only the user's own questions follow the "Frage X?"
        // pattern.
        if (!question.isUserCreated()) {
            continue;
        }
        SCOPED_TRACE(question.text);
        // "Frage " is six characters, so index 6 is the letter.
        const std::string letter = question.text.substr(6, 1);  // "Frage A?"
        const Explanation* explanation = recordWithId(quiz.explanations, question.explanationId);
        const QuestionCategory* category =
            recordWithId(quiz.categories, question.questionCategoryId);
        // A fatal assertion here returns from this helper only, and the calling test goes on.
        ASSERT_NE(explanation, nullptr);
        ASSERT_NE(category, nullptr);
        EXPECT_EQ(explanation->text, "Erklärung " + letter);
        EXPECT_EQ(category->name, "Kategorie " + letter);
    }
}

bool holdsQuestion(const Quiz& quiz, const std::string& text) {
    return std::any_of(quiz.questions.begin(), quiz.questions.end(),
                       [&](const Question& question) { return question.text == text; });
}

// A save of an import stopped after its first N files, as a crash or a full disk would stop it.
// An import saved whole comes first, so that the quiz has its own files and the next build reads
// what the stopped save left.
class StoppedImportSaveTest : public QuestionImportRoundTrip,
                              public ::testing::WithParamInterface<int> {
protected:
    // Builds afresh each time, so the import sees whatever the last save left on disk.
    void importAndSave(const std::string& letter) {
        const LoadedQuiz before = m_manager.build(entry());
        const ImportResult result = importInto(before.quiz, importOfOwnRecords(letter));
        m_manager.saveQuiz(before, &result);
    }
};

TEST_P(StoppedImportSaveTest, NextImportLeavesEveryQuestionItsOwnExplanationAndCategory) {
    importAndSave("A");
    {
        // The inner block ends the failing writes before the rebuild below, so that build and the
        // later import write normally.
        const testing::FailingWrites stop(testing::FailingWrites::afterFiles(GetParam()));
        // Range(0, 4) yields 0 to 3. Only with three files written is the save expected to finish
        // without throwing.
        if (GetParam() < 3) {
            EXPECT_THROW(importAndSave("B"), FileError);
        } else {
            // The questions file names the import: it is stored, and the metadata waits for the
            // next save.
            EXPECT_NO_THROW(importAndSave("B"));
        }
    }
    // Whatever part of B was stored, the user content must still load, A must remain, and every
    // user question must point at its own records.
    const LoadedQuiz between = m_manager.build(entry());
    ASSERT_TRUE(between.userContentLoaded);
    ASSERT_TRUE(holdsQuestion(between.quiz, "Frage A?"));
    expectOwnRecordsForEveryQuestion(between.quiz);

    // C is numbered above whatever B left behind, so its records cannot take ids that earlier
    // questions already name.
    importAndSave("C");

    const Quiz after = m_manager.build(entry()).quiz;
    EXPECT_TRUE(holdsQuestion(after, "Frage A?"));
    expectOwnRecordsForEveryQuestion(after);
    EXPECT_EQ(after.questions.back().text, "Frage C?");
}

// The four content files, then the quiz list: past them the save has no file left to stop in.
INSTANTIATE_TEST_SUITE_P(QuestionImportRoundTrip, StoppedImportSaveTest, ::testing::Range(0, 4),
                         [](const auto& info) {
                             // The parameter is the number of files allowed before the failure.
                             return "StoppedAfter" + std::to_string(info.param) + "Files";
                         });

// A file as a spreadsheet program exports it, and what a fresh start reads of it once the import
// is stored: one line per question of the user's, "category | question | answers |
// explanation", or the failure that stored nothing.
struct SpreadsheetExport {
    const char* name;
    std::string bytes;
    // The stored list is empty for refused files; they have only the refusal line.
    std::vector<std::string> stored;
};

void PrintTo(const SpreadsheetExport& file, std::ostream* out) {
    *out << file.name;
}

const std::string kExportHeader =
    "CATEGORY,QUESTIONTYPE,QUESTION,CORRECTANSWERS,ANSWER1,ANSWER2,EXPLANATION";

// The header and the rows, each row's cells joined by the separator, each row ended by rowEnd.
std::string exported(std::string_view separator, std::string_view rowEnd,
                     const std::vector<std::string>& rows) {
    std::string text;
    for (const std::string& row : rows) {
        std::string line = row;
        // The search restarts past the inserted separator. The rows given here hold no quoted
        // commas, so every comma is a cell boundary.
        for (std::size_t at = line.find(','); at != std::string::npos;
             at = line.find(',', at + separator.size())) {
            line.replace(at, 1, separator);
        }
        text += line + std::string(rowEnd);
    }
    return text;
}

// The second row leaves the question type and the explanation empty, and marks answer 2 correct.
const std::vector<std::string> kPlainRows{kExportHeader, "Netz,single choice,Was?,1,Ja,Nein,Weil.",
                                          "Netz,,Wer?,2,Ich,Du,"};
// A star marks the correct answer. An empty explanation leaves the line ending in "| ".
const std::vector<std::string> kPlainStored{"Netz | Was? | Ja*, Nein | Weil.",
                                            "Netz | Wer? | Ich, Du* | "};

// The expected lines state how each Windows-1252 byte reads. The quoted-comma case builds only its
// header with exported and appends its data row as is, because exported would split the commas
// inside quotes. Tab-separated files and headers missing a column are refused with messages that
// name the reason.
const SpreadsheetExport kSpreadsheetExports[] = {
    {.name = "Windows1252QuotesDashesAndSigns",
     .bytes = kExportHeader +
              "\r\nPreise \x96 Kosten,,\x84Kostet es 5 \x80?\x93 \x82ja\x91 oder \x92nein\x92 "
              "\x97 sicher\x85,1,Ja\x99,\x95 Nein,\x8C"
              "uvre\x85\r\n",
     .stored =
         {"Preise \u2013 Kosten | \u201EKostet es 5 \u20AC?\u201C \u201Aja\u2018 oder "
          "\u2019nein\u2019 \u2014 sicher\u2026 | Ja\u2122*, \u2022 Nein | \u0152uvre\u2026"}},
    {.name = "Windows1252UndefinedBytesAsIso8859_1",
     .bytes = kExportHeader + "\r\nK\xFC"
                              "che,,A\x81"
                              "B\x8D"
                              "C\x8F"
                              "D\x90"
                              "E\x9D,1,\xE9,\xFF,\r\n",
     .stored = {"K\u00FCche | A\u0081B\u008DC\u008FD\u0090E\u009D | \u00E9*, \u00FF | "}},
    {.name = "SemicolonsInWindows1252WithCrLf",
     .bytes = exported(";", "\r\n",
                       {kExportHeader,
                        "Pr\xFC"
                        "fung,,Kostet es 5 \x80?,1,Ja,Nein,"}),
     .stored = {"Pr\u00FCfung | Kostet es 5 \u20AC? | Ja*, Nein | "}},
    {.name = "SemicolonsInUtf8WithByteOrderMark",
     .bytes = "\xEF\xBB\xBF" + exported(";", "\r\n", kPlainRows),
     .stored = kPlainStored},
    {.name = "SemicolonsWithoutByteOrderMark",
     .bytes = exported(";", "\r\n", kPlainRows),
     .stored = kPlainStored},
    {.name = "CommasWithByteOrderMarkAndCrLf",
     .bytes = "\xEF\xBB\xBF" + exported(",", "\r\n", kPlainRows),
     .stored = kPlainStored},
    {.name = "CommasWithLf", .bytes = exported(",", "\n", kPlainRows), .stored = kPlainStored},
    {.name = "CommasWithCrAlone", .bytes = exported(",", "\r", kPlainRows), .stored = kPlainStored},
    {.name = "SemicolonsWithCrAlone",
     .bytes = exported(";", "\r", kPlainRows),
     .stored = kPlainStored},
    {.name = "QuotedCellsAtSemicolonsHoldSeparatorsQuotesAndLineBreaks",
     .bytes = "CATEGORY;QUESTIONTYPE;QUESTION;CORRECTANSWERS;ANSWER1;ANSWER2;EXPLANATION\r\n"
              "\"Netz; Kabel\";;\"Was \"\"trennt\"\" hier, und wo?\r\nZweite Zeile\";1;\"1,5\";"
              "\"a;b\";\"Zeilen\rmit CR\"\r\n",
     .stored = {"Netz; Kabel | Was \"trennt\" hier, und wo?\r\nZweite Zeile | 1,5*, a;b | "
                "Zeilen\rmit CR"}},
    {.name = "QuotedCellsAtCommasHoldSemicolonsAndCommas",
     .bytes = exported(",", "\r\n", {kExportHeader}) +
              "\"Netz, Kabel\",,Was; und wo?,1,\"1,5\",a;b,\"x; y, z\"\r\n",
     .stored = {"Netz, Kabel | Was; und wo? | 1,5*, a;b | x; y, z"}},
    {.name = "TabsAreRefused",
     .bytes = exported("\t", "\r\n", kPlainRows),
     .stored = {"refused: Tab-separated file: The cells of the file are separated by tabs; the "
                "import reads cells separated by commas or semicolons"}},
    {.name = "SemicolonHeaderWithoutAColumnNamesTheColumnItLacks",
     .bytes = exported(";", "\r\n",
                       {"CATEGORY,QUESTIONTYPE,QUESTION,ANSWER1,ANSWER2", "Netz,,Was?,Ja,Nein"}),
     .stored = {"refused: Missing required columns: The following columns are missing: "
                "CORRECTANSWERS"}},
};

class SpreadsheetExportImport : public QuestionImportRoundTrip,
                                public ::testing::WithParamInterface<SpreadsheetExport> {
protected:
    // What a manager that starts afresh reads of the user's own content.
    std::vector<std::string> storedQuestions() const {
        // Clearing the cache makes the new manager read the saved files and not a quiz built
        // earlier.
        QuizManager::clearCacheForTesting();
        const QuizManager fresh(AssetFolder(m_folder.path() / "bundle"),
                                m_folder.path() / "documents", testing::kTestKey, m_clock);
        // Only the user's own content is read, so shipped questions never appear in these lines.
        const Quiz stored = fresh.loadUserQuizContent(entry()).quiz;
        std::vector<std::string> lines;
        for (const Question& question : stored.questions) {
            const QuestionCategory* category =
                recordWithId(stored.categories, question.questionCategoryId);
            const Explanation* explanation =
                recordWithId(stored.explanations, question.explanationId);
            std::string answers;
            for (const Answer& answer : question.answers) {
                answers +=
                    (answers.empty() ? "" : ", ") + answer.text + (answer.isCorrect ? "*" : "");
            }
            // "?" stands for a category id with no record.
            lines.push_back((category ? category->name : "?") + " | " + question.text + " | " +
                            answers + " | " + (explanation ? explanation->text : ""));
        }
        return lines;
    }
};

TEST_P(SpreadsheetExportImport, FreshStartReadsTheCellsAsTheSpreadsheetWroteThem) {
    const LoadedQuiz before = m_manager.build(entry());
    const ImportResult result = importInto(before.quiz, GetParam().bytes);
    std::vector<std::string> outcome;
    // A refused import is not saved, so after its refusal line nothing may be stored.
    if (result.success) {
        EXPECT_EQ(result.message, "Import successful");
        m_manager.saveQuiz(before, &result);
    } else {
        // The first detail line carries the refusal's reason.
        outcome.push_back("refused: " + result.message + ": " + result.details.at(0));
    }
    const std::vector<std::string> stored = storedQuestions();
    outcome.insert(outcome.end(), stored.begin(), stored.end());
    EXPECT_EQ(outcome, GetParam().stored);
}

INSTANTIATE_TEST_SUITE_P(Files, SpreadsheetExportImport, ::testing::ValuesIn(kSpreadsheetExports),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(QuestionImportRoundTrip, NewIdsGoAboveIdsThatStoredQuestionsNameWithoutARecord) {
    // What an older version's stopped save left: a question naming an explanation and a
    // category that no file holds.
    const std::string stored = "documents/data/quizzes/" + testing::kTestStem;
    m_folder.write(stored + "-metadata.json", testing::shippedMetadata().dump());
    m_folder.write(stored + "-questions.csv", testing::kQuestionHeader +
                                                  "\r\n10001,10004,SINGLE_CHOICE,3,Frage A?," +
                                                  "author:user,10007,1,Ja,Nein,,1,false");
    const LoadedQuiz before = m_manager.build(entry());
    // The stored row names explanation 10007, which no file holds.
    ASSERT_EQ(before.quiz.questions.back().explanationId, 10007);

    const ImportResult result = importInto(before.quiz, importOfOwnRecords("B"));

    ASSERT_EQ(result.questions.size(), 1u);
    // Both new ids go one above what the stored question names: explanation 10008, and category
    // 10005 above the row's 10004.
    EXPECT_EQ(result.questions[0].explanationId, 10008);
    EXPECT_EQ(result.questions[0].questionCategoryId, 10005);
}

}  // namespace
}  // namespace trainer
