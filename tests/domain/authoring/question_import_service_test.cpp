/*
 * Checks that QuestionImportService::importQuestions reads a CSV file in the simple format against
 * a held quiz and reports the questions, categories and explanations it would add, without
 * altering that quiz. A table of cases gives each file as inline bytes or as a fixture, plus extra
 * question ids for the quiz and the lines expected back. summary flattens an ImportResult into one
 * line per message, detail, error and record, so a single comparison covers them all. Two plain
 * tests then check every field of created records, and that failed imports carry no records.
 */
#include "domain/authoring/question_import_service.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "domain/support/file_reader.h"
#include "tests/support/temporary_folder.h"

namespace trainer {
namespace {

// The columns most cases use. The cases show that a file lacking QUESTION, ANSWER1 or ANSWER2 is
// refused. ID, EXPLANATION, REF, SCORE, DIFFICULTY and further ANSWERn columns may be placed
// before or after these.
const std::string kHeader = "CATEGORY,QUESTIONTYPE,QUESTION,CORRECTANSWERS,ANSWER1,ANSWER2";

// The lines of a file, each ended by CR LF.
std::string file(std::initializer_list<std::string> lines) {
    std::string text;
    for (const std::string& line : lines) {
        // Every line, the last included, gets CR LF, so file({"a", "b"}) is "a\r\nb\r\n" and an
        // empty list gives an empty string. The case that needs LF alone builds its bytes by hand.
        text += line + "\r\n";
    }
    return text;
}

// Six categories, and shipped questions up to id 250.
Quiz quizWithQuestions(const std::vector<int>& moreQuestionIds) {
    Quiz quiz;
    quiz.id = 8;
    quiz.name = "Net Basics";
    quiz.language = "en";
    const char* names[] = {"Addressing", "Routing", "Security", "Switching", "Wireless", "Cabling"};
    for (int index = 0; index < 6; ++index) {
        // Category ids run 1 to 6, so Routing is 2 and Security is 3 in the expected lines. The
        // fifth value gives sortindexes 0 to 5, which is why categories created by an import start
        // at sortindex 6.
        quiz.categories.push_back({index + 1, names[index], "topic", 5, index, "", ""});
    }
    // In the expected lines, new ids start at 10001 while the highest held id is 250, and an extra
    // held 10007 makes the first new id 10008. Ids named in any row's ID cell are passed over, and
    // rejected rows still use one up.
    std::vector<int> ids{1, 2, 250};
    ids.insert(ids.end(), moreQuestionIds.begin(), moreQuestionIds.end());
    for (int id : ids) {
        // Ids below 10000 get author:app and the rest author:user, so any id added through
        // moreQuestionIds is marked as the user's own.
        quiz.questions.push_back({.id = id,
                                  .questionCategoryId = 1,
                                  .text = "Shipped " + std::to_string(id),
                                  .parameters = id < 10000 ? "author:app" : "author:user",
                                  .score = 1,
                                  .answers = {{1, true, "Yes", 0}, {2, false, "No", 0}}});
    }
    // Explanations 1 and 2 are held. Explanations created by an import are numbered from 10001 in
    // the expected lines.
    quiz.explanations = {{1, "Bits", "32 bits.", "", std::nullopt, false},
                         {2, "Hops", "Counted.", "", std::nullopt, false}};
    return quiz;
}

// Prints each answer as its id, a star when correct, a colon and the text, so a correct 1 "A" and
// an incorrect 2 "B" give "[1*:A, 2:B]". Gaps in answer ids stay visible this way.
std::string answersText(const std::vector<Answer>& answers) {
    std::string text;
    for (const Answer& answer : answers) {
        text += (text.empty() ? "" : ", ") + std::to_string(answer.id) +
                (answer.isCorrect ? "*" : "") + ":" + answer.text;
    }
    return "[" + text + "]";
}

// Every part of the result that varies from row to row, one line each.
std::vector<std::string> summary(const ImportResult& result) {
    // The success flag is printed beside the message because the two vary apart. "Import completed
    // with errors" comes with success when some row was kept, and with failure when every row was
    // rejected.
    std::vector<std::string> lines{(result.success ? "success: " : "failure: ") + result.message};
    for (const std::string& detail : result.details) {
        lines.push_back("detail: " + detail);
    }
    for (const std::string& error : result.errors) {
        lines.push_back("error: " + error);
    }
    for (const Question& question : result.questions) {
        // One line holds every question field the cases vary, with type and difficulty printed
        // through storedName as names such as MULTIPLE_CHOICE. The type cell is lower-cased but
        // not trimmed, so " true_false" falls back to MULTIPLE_CHOICE.
        lines.push_back("question " + std::to_string(question.id) + " " +
                        std::string(storedName(question.questionType)) + " " +
                        std::string(storedName(question.difficulty)) + " category " +
                        std::to_string(question.questionCategoryId) + " explanation " +
                        std::to_string(question.explanationId) + " score " +
                        std::to_string(question.score) + ": " + question.text + " " +
                        answersText(question.answers));
    }
    for (const QuestionCategory& category : result.categories) {
        lines.push_back("category " + std::to_string(category.id) + " \"" + category.name +
                        "\" sortindex " + std::to_string(category.sortindex));
    }
    for (const Explanation& explanation : result.explanations) {
        // The ref is quoted so kept blanks show. REF " 12 " stays untrimmed, and an explanation
        // for ID cell " 007 " is named with that cell's blanks intact, though the question id
        // becomes 7.
        lines.push_back("explanation " + std::to_string(explanation.id) + " \"" + explanation.name +
                        "\": " + explanation.text + " (ref \"" + explanation.ref + "\")");
    }
    return lines;
}

// One row of the table. name also becomes the gtest test name, and the other fields default to
// empty so each case sets only what it needs.
struct ImportCase {
    const char* name;
    std::string bytes{};                 // the file, unless fixture names one
    const char* fixture = nullptr;       // below tests/fixtures/import
    std::vector<int> moreQuestionIds{};  // held by the quiz besides 1, 2 and 250
    std::vector<std::string> expected{};
};

// Lets gtest print a case by its name instead of dumping its fields, so a failure message stays
// short.
void PrintTo(const ImportCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

// An empty file, a header alone and a header followed by blank rows are reported alike, with one
// detail and no error lines.
const std::vector<std::string> kEmptyFile{"failure: Empty CSV file",
                                          "detail: The file contains no data"};

// Both fixtures must give these lines, so a file with a UTF-8 byte order mark and a file read one
// byte per character decode to the same umlauts. Each question gets a new category and a new
// explanation, numbered 10001 and 10002 alongside the question ids. The new categories take
// sortindexes 6 and 7 in their order of creation.
const std::vector<std::string> kGermanQuestions{
    "success: Import successful",
    "detail: Total rows processed: 2",
    "detail: Questions imported: 2",
    "detail: New categories created: Übertragung, Adressen",
    "question 10001 SINGLE_CHOICE MODERATE category 10001 explanation 10001 score 1: Welche "
    "Schicht prüft mit einer Prüfsumme, ob ein Rahmen fehlerfrei ankam? [1:Anwendungsschicht, "
    "2*:Sicherungsschicht]",
    "question 10002 SINGLE_CHOICE MODERATE category 10002 explanation 10002 score 1: Wie groß ist "
    "eine IPv4-Adresse? [1*:32 Bit, 2:64 Bit]",
    "category 10001 \"Übertragung\" sortindex 6",
    "category 10002 \"Adressen\" sortindex 7",
    "explanation 10001 \"Explanation for Question 10001\": Die Sicherungsschicht hängt an jeden "
    "Rahmen eine Prüfsumme an. (ref \"\")",
    "explanation 10002 \"Explanation for Question 10002\": Vier Oktette zu je 8 Bit, also 32 Bit; "
    "Größe ist fest. (ref \"\")",
};

// Read the expected lines as traces. ID cells are trimmed integers in decimal or hex, so " 007 "
// gives 7 and "0x1F" gives 31, while 1.5, abc and 99999999999 get new ids. CORRECTANSWERS must
// name a filled answer column, so 0x2 is accepted but 1.0 is not. Error row numbers count blank
// rows while the processed total does not. DIFFICULTY 1 to 5 runs VERY_EASY to VERY_HARD, while 0,
// 6 or hard give MODERATE. A rejected row still uses the question, category and explanation ids it
// would have taken.
const ImportCase kCases[] = {
    {.name = "EmptyFileHasNoData", .bytes = "", .expected = kEmptyFile},
    {.name = "HeaderAloneHasNoData", .bytes = file({kHeader}), .expected = kEmptyFile},
    {.name = "HeaderAndBlankRowsHaveNoData",
     .bytes = file({kHeader, "", ",,,,,", " \t, "}),
     .expected = kEmptyFile},
    {.name = "MissingAnswerTwoNamesBothAnswerColumns",
     .bytes = file({"CATEGORY,QUESTIONTYPE,QUESTION,CORRECTANSWERS,ANSWER1", "Routing,,Q,1,A"}),
     .expected = {"failure: Missing required columns",
                  "detail: The following columns are missing: ANSWER1, ANSWER2"}},
    {.name = "MissingColumnsAreNamedInTheirOrder",
     .bytes = file({"CATEGORY,QUESTIONTYPE,CORRECTANSWERS,ANSWER2", "Routing,,1,A"}),
     .expected = {"failure: Missing required columns",
                  "detail: The following columns are missing: QUESTION, ANSWER1, ANSWER2"}},
    {.name = "HeaderNamesIgnoreCaseAndSurroundingBlanks",
     .bytes = file({" category ,QuestionType,\u00A0Question,CorrectAnswers,answer1,Answer2",
                    "Routing,,Q,1,A,B"}),
     .expected = {"success: Import successful", "detail: Total rows processed: 1",
                  "detail: Questions imported: 1",
                  "question 10001 MULTIPLE_CHOICE MODERATE category 2 explanation 0 score 1: Q "
                  "[1*:A, 2:B]"}},
    {.name = "LaterColumnOfOneNameCounts",
     .bytes = file({kHeader + ",Question", "Routing,,Ignored,1,A,B,Counted"}),
     .expected = {"success: Import successful", "detail: Total rows processed: 1",
                  "detail: Questions imported: 1",
                  "question 10001 MULTIPLE_CHOICE MODERATE category 2 explanation 0 score 1: "
                  "Counted [1*:A, 2:B]"}},
    {.name = "ByteOrderMarkIsDroppedAndUmlautsKept",
     .fixture = "bom_before_first_header-simple.csv",
     .expected = kGermanQuestions},
    {.name = "FileThatIsNotUtf8IsReadOneCharacterPerByte",
     .fixture = "latin1_not_utf8-simple.csv",
     .expected = kGermanQuestions},
    {.name = "RowsEndedByLfAloneImport",
     .bytes = kHeader + "\nRouting,,First,1,A,B\nSecurity,,Second,2,C,D\n",
     .expected = {"success: Import successful", "detail: Total rows processed: 2",
                  "detail: Questions imported: 2",
                  "question 10001 MULTIPLE_CHOICE MODERATE category 2 explanation 0 score 1: "
                  "First [1*:A, 2:B]",
                  "question 10002 MULTIPLE_CHOICE MODERATE category 3 explanation 0 score 1: "
                  "Second [1:C, 2*:D]"}},
    {.name = "NewIdFollowsTheHighestHeldId",
     .bytes = file({kHeader, "Routing,,Q,1,A,B"}),
     .moreQuestionIds = {10007},
     .expected = {"success: Import successful", "detail: Total rows processed: 1",
                  "detail: Questions imported: 1",
                  "question 10008 MULTIPLE_CHOICE MODERATE category 2 explanation 0 score 1: Q "
                  "[1*:A, 2:B]"}},
    {.name = "IdsThatRowsNameAreNotHandedOut",
     .bytes = file(
         {"ID," + kHeader, ",Routing,,A,1,x,y", "10001,Routing,,B,1,x,y", ",Routing,,C,1,x,y"}),
     .expected = {"success: Import successful", "detail: Total rows processed: 3",
                  "detail: Questions imported: 3",
                  "question 10002 MULTIPLE_CHOICE MODERATE category 2 explanation 0 score 1: A "
                  "[1*:x, 2:y]",
                  "question 10001 MULTIPLE_CHOICE MODERATE category 2 explanation 0 score 1: B "
                  "[1*:x, 2:y]",
                  "question 10003 MULTIPLE_CHOICE MODERATE category 2 explanation 0 score 1: C "
                  "[1*:x, 2:y]"}},
    {.name = "DuplicateNewIdKeepsTheLastRow",
     .bytes = file({"ID," + kHeader, "20000,Routing,,First,1,x,y", "20000,Routing,,Second,1,x,y"}),
     .expected = {"success: Import successful", "detail: Total rows processed: 2",
                  "detail: Questions imported: 1",
                  "question 20000 MULTIPLE_CHOICE MODERATE category 2 explanation 0 score 1: "
                  "Second [1*:x, 2:y]"}},
    {.name = "ReplacedIdKeepsTheLastRow",
     .bytes = file({"ID," + kHeader, "2,Routing,,One,1,x,y", "2,Routing,,Two,1,x,y",
                    "2,Routing,,Three,1,x,y"}),
     .expected = {"success: Import successful", "detail: Total rows processed: 3",
                  "detail: Questions imported: 1", "detail: Questions replaced: 1",
                  "question 2 MULTIPLE_CHOICE MODERATE category 2 explanation 0 score 1: Three "
                  "[1*:x, 2:y]"}},
    {.name = "IdenticalRowsOfOneIdGiveOneQuestion",
     .bytes = file({"ID," + kHeader, "2,Routing,,Same,1,x,y", "2,Routing,,Same,1,x,y"}),
     .expected = {"success: Import successful", "detail: Total rows processed: 2",
                  "detail: Questions imported: 1", "detail: Questions replaced: 1",
                  "question 2 MULTIPLE_CHOICE MODERATE category 2 explanation 0 score 1: Same "
                  "[1*:x, 2:y]"}},
    {.name = "ReplacedIdsCountAcceptedRowsOnly",
     .bytes = file({"ID," + kHeader, "1,Routing,,Bad,none,x,y", "2,Routing,,Good,1,x,y",
                    "250,Routing,,Short"}),
     .expected = {"success: Import completed with errors", "detail: Total rows processed: 3",
                  "detail: Questions imported: 1", "detail: Questions replaced: 1",
                  "error: Row 1: Invalid correct answer index",
                  "error: Row 3: The row has no cell for column CORRECTANSWERS",
                  "question 2 MULTIPLE_CHOICE MODERATE category 2 explanation 0 score 1: Good "
                  "[1*:x, 2:y]"}},
    {.name = "IdCellsAreReadAsIntegersOrGiveNewIds",
     .bytes =
         file({"ID,EXPLANATION," + kHeader, " 007 ,Why,Routing,,A,1,x,y", "0x1F,,Routing,,B,1,x,y",
               "1.5,,Routing,,C,1,x,y", "abc,,Routing,,D,1,x,y", "99999999999,,Routing,,E,1,x,y"}),
     .expected = {"success: Import successful", "detail: Total rows processed: 5",
                  "detail: Questions imported: 5",
                  "question 7 MULTIPLE_CHOICE MODERATE category 2 explanation 10001 score 1: A "
                  "[1*:x, 2:y]",
                  "question 31 MULTIPLE_CHOICE MODERATE category 2 explanation 0 score 1: B "
                  "[1*:x, 2:y]",
                  "question 10001 MULTIPLE_CHOICE MODERATE category 2 explanation 0 score 1: C "
                  "[1*:x, 2:y]",
                  "question 10002 MULTIPLE_CHOICE MODERATE category 2 explanation 0 score 1: D "
                  "[1*:x, 2:y]",
                  "question 10003 MULTIPLE_CHOICE MODERATE category 2 explanation 0 score 1: E "
                  "[1*:x, 2:y]",
                  "explanation 10001 \"Explanation for Question  007 \": Why (ref \"\")"}},
    {.name = "CategoriesAreFoundByExactNameOrCreatedOnce",
     .bytes = file({kHeader, "Security,,A,1,x,y", "New Topic,,B,1,x,y", "security,,C,1,x,y",
                    " Security\u00A0,,D,1,x,y", "New Topic,,E,1,x,y"}),
     .expected = {"success: Import successful", "detail: Total rows processed: 5",
                  "detail: Questions imported: 5",
                  "detail: New categories created: New Topic, security",
                  "question 10001 MULTIPLE_CHOICE MODERATE category 3 explanation 0 score 1: A "
                  "[1*:x, 2:y]",
                  "question 10002 MULTIPLE_CHOICE MODERATE category 10001 explanation 0 score 1: "
                  "B [1*:x, 2:y]",
                  "question 10003 MULTIPLE_CHOICE MODERATE category 10002 explanation 0 score 1: "
                  "C [1*:x, 2:y]",
                  "question 10004 MULTIPLE_CHOICE MODERATE category 3 explanation 0 score 1: D "
                  "[1*:x, 2:y]",
                  "question 10005 MULTIPLE_CHOICE MODERATE category 10001 explanation 0 score 1: "
                  "E [1*:x, 2:y]",
                  "category 10001 \"New Topic\" sortindex 6",
                  "category 10002 \"security\" sortindex 7"}},
    {.name = "RejectedRowCreatesNoCategoryOrExplanation",
     .bytes = file({"EXPLANATION," + kHeader, "First why,Alpha,,Rejected,0,x,y",
                    "Second why,Alpha,,Kept,1,x,y"}),
     .expected = {"success: Import completed with errors", "detail: Total rows processed: 2",
                  "detail: Questions imported: 1", "detail: New categories created: Alpha",
                  "error: Row 1: Invalid correct answer index",
                  "question 10002 MULTIPLE_CHOICE MODERATE category 10002 explanation 10002 "
                  "score 1: Kept [1*:x, 2:y]",
                  "category 10002 \"Alpha\" sortindex 6",
                  "explanation 10002 \"Explanation for Question 10002\": Second why (ref \"\")"}},
    {.name = "ErrorLinesNameTheRowNumber",
     .bytes = file({kHeader, "Routing,,A,1,x,y", "Routing,,B,1,x,y", "Routing,,C,two,x,y",
                    "Routing,,D,0,x,y"}),
     .expected = {"success: Import completed with errors", "detail: Total rows processed: 4",
                  "detail: Questions imported: 2", "error: Row 3: Invalid correct answer index",
                  "error: Row 4: Invalid correct answer index",
                  "question 10001 MULTIPLE_CHOICE MODERATE category 2 explanation 0 score 1: A "
                  "[1*:x, 2:y]",
                  "question 10002 MULTIPLE_CHOICE MODERATE category 2 explanation 0 score 1: B "
                  "[1*:x, 2:y]"}},
    {.name = "CorrectAnswerMustNameAFilledAnswerColumn",
     .bytes =
         file({kHeader + ",ANSWER4", "Routing,,Zero,0,a,b,", "Routing,,Six,6,a,b,",
               "Routing,,Blank,2,a, ,", "Routing,,Absent,3,a,b,", "Routing,,Empty,4,a,b,",
               "Routing,,Decimal,1.0,a,b,", "Routing,,Hex,0x2,a,b,", "Routing,,Four, 4 ,a,b,d"}),
     .expected = {"success: Import completed with errors", "detail: Total rows processed: 8",
                  "detail: Questions imported: 2", "error: Row 1: Invalid correct answer index",
                  "error: Row 2: Invalid correct answer index",
                  "error: Row 3: Invalid correct answer index",
                  "error: Row 4: Invalid correct answer index",
                  "error: Row 5: Invalid correct answer index",
                  "error: Row 6: Invalid correct answer index",
                  "question 10007 MULTIPLE_CHOICE MODERATE category 2 explanation 0 score 1: Hex "
                  "[1:a, 2*:b]",
                  "question 10008 MULTIPLE_CHOICE MODERATE category 2 explanation 0 score 1: "
                  "Four [1:a, 2:b, 4*:d]"}},
    {.name = "AnswerIdsAreTheirColumnNumbers",
     .bytes = file({kHeader + ",ANSWER3", "Routing,,Gaps,3,One,,Three"}),
     .expected = {"success: Import successful", "detail: Total rows processed: 1",
                  "detail: Questions imported: 1",
                  "question 10001 MULTIPLE_CHOICE MODERATE category 2 explanation 0 score 1: "
                  "Gaps [1:One, 3*:Three]"}},
    {.name = "QuestionTypeCellsAreLowerCasedButNotTrimmed",
     .bytes = file({kHeader, "Routing,True_False,A,1,x,y", "Routing, true_false,B,1,x,y",
                    "Routing,multiple choice,C,1,x,y", "Routing,Fill-In-The-Blanks,D,1,x,y"}),
     .expected = {"success: Import successful", "detail: Total rows processed: 4",
                  "detail: Questions imported: 4",
                  "question 10001 TRUE_FALSE MODERATE category 2 explanation 0 score 1: A "
                  "[1*:x, 2:y]",
                  "question 10002 MULTIPLE_CHOICE MODERATE category 2 explanation 0 score 1: B "
                  "[1*:x, 2:y]",
                  "question 10003 MULTIPLE_CHOICE MODERATE category 2 explanation 0 score 1: C "
                  "[1*:x, 2:y]",
                  "question 10004 FILL_IN_THE_BLANKS MODERATE category 2 explanation 0 score 1: "
                  "D [1*:x, 2:y]"}},
    {.name = "DifficultyAndScoreFromTheirIntegers",
     .bytes = file({"SCORE,DIFFICULTY," + kHeader, ",1,Routing,,A,1,x,y", "3,2,Routing,,B,1,x,y",
                    "x,3,Routing,,C,1,x,y", " 2 ,4,Routing,,D,1,x,y", ",5,Routing,,E,1,x,y",
                    ",0,Routing,,F,1,x,y", ",6,Routing,,G,1,x,y", ",hard,Routing,,H,1,x,y"}),
     .expected = {"success: Import successful", "detail: Total rows processed: 8",
                  "detail: Questions imported: 8",
                  "question 10001 MULTIPLE_CHOICE VERY_EASY category 2 explanation 0 score 1: A "
                  "[1*:x, 2:y]",
                  "question 10002 MULTIPLE_CHOICE EASY category 2 explanation 0 score 3: B "
                  "[1*:x, 2:y]",
                  "question 10003 MULTIPLE_CHOICE MODERATE category 2 explanation 0 score 1: C "
                  "[1*:x, 2:y]",
                  "question 10004 MULTIPLE_CHOICE HARD category 2 explanation 0 score 2: D "
                  "[1*:x, 2:y]",
                  "question 10005 MULTIPLE_CHOICE VERY_HARD category 2 explanation 0 score 1: E "
                  "[1*:x, 2:y]",
                  "question 10006 MULTIPLE_CHOICE MODERATE category 2 explanation 0 score 1: F "
                  "[1*:x, 2:y]",
                  "question 10007 MULTIPLE_CHOICE MODERATE category 2 explanation 0 score 1: G "
                  "[1*:x, 2:y]",
                  "question 10008 MULTIPLE_CHOICE MODERATE category 2 explanation 0 score 1: H "
                  "[1*:x, 2:y]"}},
    {.name = "TextColumnsKeepNumberLikeTextsAsWritten",
     .bytes =
         file({"EXPLANATION,REF," + kHeader + ",ANSWER3", "1.0, 12 ,2024,,1.50,2,007,0x1F,1.10"}),
     .expected = {"success: Import successful", "detail: Total rows processed: 1",
                  "detail: Questions imported: 1", "detail: New categories created: 2024",
                  "question 10001 MULTIPLE_CHOICE MODERATE category 10001 explanation 10001 "
                  "score 1: 1.50 [1:007, 2*:0x1F, 3:1.10]",
                  "category 10001 \"2024\" sortindex 6",
                  "explanation 10001 \"Explanation for Question 10001\": 1.0 (ref \" 12 \")"}},
    {.name = "QuotedCellsKeepCommasQuotesAndLineBreaks",
     .bytes = file(
         {kHeader, "Routing,,\"Which, of \"\"these\"\"?\",1,\"line one\r\nline two\",\"a\nb\""}),
     .expected = {"success: Import successful", "detail: Total rows processed: 1",
                  "detail: Questions imported: 1",
                  "question 10001 MULTIPLE_CHOICE MODERATE category 2 explanation 0 score 1: "
                  "Which, of \"these\"? [1*:line one\r\nline two, 2:a\nb]"}},
    {.name = "CellsAreTrimmedOfUnicodeWhiteSpace",
     .bytes = file({kHeader, "\u00A0Routing\u2003,,\u3000What?\t, 1 ,\u00A0A , B"}),
     .expected = {"success: Import successful", "detail: Total rows processed: 1",
                  "detail: Questions imported: 1",
                  "question 10001 MULTIPLE_CHOICE MODERATE category 2 explanation 0 score 1: "
                  "What? [1*:A, 2:B]"}},
    {.name = "RowWithTooFewCellsIsRejected",
     .bytes = file({kHeader, "New Topic,,Short,1,A", "Security,,Fine,1,A,B"}),
     .expected = {"success: Import completed with errors", "detail: Total rows processed: 2",
                  "detail: Questions imported: 1",
                  "error: Row 1: The row has no cell for column ANSWER2",
                  "question 10002 MULTIPLE_CHOICE MODERATE category 3 explanation 0 score 1: "
                  "Fine [1*:A, 2:B]"}},
    {.name = "BlankRowsAreSkippedWithoutAWord",
     .bytes = file({kHeader, "Routing,,One,1,A,B", "", ",,,,,", "Routing,,Bad,x,A,B", "  ,\t"}),
     .expected = {"success: Import completed with errors", "detail: Total rows processed: 2",
                  "detail: Questions imported: 1", "error: Row 4: Invalid correct answer index",
                  "question 10001 MULTIPLE_CHOICE MODERATE category 2 explanation 0 score 1: One "
                  "[1*:A, 2:B]"}},
    {.name = "EveryRowRejectedIsNoSuccess",
     .bytes = file({kHeader, "Routing,,A,,x,y", "Routing,,B,no,x,y"}),
     .expected = {"failure: Import completed with errors", "detail: Total rows processed: 2",
                  "detail: Questions imported: 0", "error: Row 1: Invalid correct answer index",
                  "error: Row 2: Invalid correct answer index"}},
};

// Parameterised by ImportCase and holds no state, so each case builds its own file and quiz.
class QuestionImport : public ::testing::TestWithParam<ImportCase> {};

TEST_P(QuestionImport, ReportsAndImportsWhatTheFileSays) {
    const ImportCase& testCase = GetParam();
    // The file name is the same for every case; only the bytes change, and a fixture replaces the
    // inline bytes entirely.
    PickedFile picked{"questions-simple.csv", testCase.bytes};
    if (testCase.fixture) {
        // Fixture names are given relative to the import folder below the path that fixturePath
        // resolves.
        picked.bytes =
            readFileBytes(testing::fixturePath(std::filesystem::path("import") / testCase.fixture));
    }
    // The same builder runs again after the import, so the final check compares against an
    // identical fresh quiz.
    const Quiz quiz = quizWithQuestions(testCase.moreQuestionIds);

    const ImportResult result =
        QuestionImportService::importQuestions(picked, QuizImportFormat::simple, quiz);

    // Comparing whole line vectors makes a failure show every differing line at once, in order.
    EXPECT_EQ(summary(result), testCase.expected);
    EXPECT_EQ(quiz, quizWithQuestions(testCase.moreQuestionIds));  // read, never changed
}

// Parameter names must be unique and made of letters, digits and underscores, which the CamelCase
// case names satisfy.
INSTANTIATE_TEST_SUITE_P(Files, QuestionImport, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(QuestionImportRecords, CreatedRecordsCarryTheFixedFieldsOfTheUsersOwnContent) {
    // One row with ID 9, an explanation, a ref and a category the quiz lacks, so each kind of
    // record is created exactly once.
    const PickedFile picked{"questions-simple.csv", file({"ID,EXPLANATION,REF," + kHeader,
                                                          "9,Why,Book p. 4,Topic,,Q,1,A,B"})};

    const ImportResult result = QuestionImportService::importQuestions(
        picked, QuizImportFormat::simple, quizWithQuestions({}));

    // Id 9 from the row is kept even though it is below 10000, yet parameters are author:user,
    // unlike the held questions in that range. The answers take ids 1 and 2 from their columns,
    // and only the first is correct.
    const Question expectedQuestion{.id = 9,
                                    .questionCategoryId = 10001,
                                    .questionType = QuestionType::MULTIPLE_CHOICE,
                                    .difficulty = QuestionDifficulty::MODERATE,
                                    .text = "Q",
                                    .parameters = "author:user",
                                    .imageUrl = std::nullopt,
                                    .audioUrl = std::nullopt,
                                    .videoUrl = std::nullopt,
                                    .explanationId = 10001,
                                    .score = 1,
                                    .mandatory = false,
                                    .answers = {{1, true, "A", 0}, {2, false, "B", 0}}};
    EXPECT_EQ(result.questions, std::vector<Question>{expectedQuestion});
    // isUserCreated holds for the imported question even though its id 9 lies among the author:app
    // ids of the held quiz.
    EXPECT_TRUE(result.questions.front().isUserCreated());
    // The new category takes id 10001, description imported and sortindex 6, right after the six
    // held ones.
    EXPECT_EQ(result.categories,
              (std::vector<QuestionCategory>{{10001, "Topic", "imported", 0, 6, "", ""}}));
    // The explanation's name is built from the question id, its text comes from EXPLANATION and
    // its ref from REF. It takes id 10001 even though the question kept 9.
    EXPECT_EQ(result.explanations,
              (std::vector<Explanation>{
                  {10001, "Explanation for Question 9", "Why", "Book p. 4", std::nullopt, false}}));
}

TEST(QuestionImportRecords, FailureResultsCarryNoRecords) {
    // Three refused inputs: empty bytes, a file lacking required columns, and a header with no
    // data rows. kHeader + "\r\n" equals file({kHeader}).
    for (const std::string& bytes :
         {std::string(), file({"QUESTION,ANSWER1", "Q,A"}), kHeader + "\r\n"}) {
        // PrintToString escapes the CR LF, so a failing iteration names its input readably.
        SCOPED_TRACE(::testing::PrintToString(bytes));
        const ImportResult result = QuestionImportService::importQuestions(
            {"questions-simple.csv", bytes}, QuizImportFormat::simple, quizWithQuestions({}));
        EXPECT_FALSE(result.success);
        // Each refusal gives exactly one detail line, and no row errors because no row was judged.
        EXPECT_EQ(result.details.size(), 1u);
        EXPECT_TRUE(result.questions.empty());
        EXPECT_TRUE(result.categories.empty());
        EXPECT_TRUE(result.explanations.empty());
        EXPECT_TRUE(result.errors.empty());
    }
}

}  // namespace
}  // namespace trainer
