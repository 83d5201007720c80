/*
 * Tests the CSV readers for quiz content: readQuestionsCsv over whole text or text fed in parts,
 * readCategoriesCsv and readExplanationsCsv. Each test writes CSV text inline, reads it, and
 * checks the resulting structs together with the log lines that a LogCapture collects while it is
 * alive. The question tests cover the CORRECTANSWERS, DIFFICULTY and QUESTIONTYPE cells, finding
 * columns by name, fallbacks for bad cells, skipped rows, and the reasons noted in UnreadRows. A
 * parameterized suite checks that feeding the same text in parts of 1, 2, 7 or 64 bytes gives the
 * same questions, reasons and log lines as reading it whole. Category and explanation readers
 * throw for the whole file on a bad row, where the questions reader leaves the row out.
 */
#include <gtest/gtest.h>

#include <ostream>

#include "domain/content/categories_csv.h"
#include "domain/content/content_csv.h"
#include "domain/content/explanations_csv.h"
#include "domain/content/questions_csv.h"
#include "tests/support/log_capture.h"

namespace trainer {
namespace {

using testing::LogCapture;

// Four answer columns and no row end; callers add "\r\n" before each data row.
const std::string kQuestionHeader =
    "ID,CATEGORY,QUESTIONTYPE,DIFFICULTY,QUESTION,EXPLANATION,CORRECTANSWERS,SCORE,ANSWER1,"
    "ANSWER2,ANSWER3,ANSWER4";

// One question with answers A to D; the three cells under test are written as given, so a
// cell that needs quotes brings them.
std::string oneQuestion(const std::string& correct, const std::string& difficulty = "3",
                        const std::string& type = "SINGLE_CHOICE") {
    // Id 7, category 2, question "Which?", explanation 5, score 1 and answers A–D are fixed. For
    // example, oneQuestion("\"1,3-4\"") ends in ",5,\"1,3-4\",1,A,B,C,D".
    return kQuestionHeader + "\r\n7,2," + type + "," + difficulty + ",Which?,5," + correct +
           ",1,A,B,C,D";
}

// Ids of the correct answers, in the order the question holds its answers.
std::vector<int> correctIds(const Question& question) {
    std::vector<int> ids;
    for (const Answer& answer : question.answers) {
        if (answer.isCorrect) {
            ids.push_back(answer.id);
        }
    }
    return ids;
}

struct CorrectAnswersCase {
    std::string cell;
    std::vector<int> correct;
    std::string logged;  // a log line that must appear; empty for none
};

// A reversed range marks nothing and is logged. Spaces around a number are trimmed. In "1,x" the
// valid 1 is still marked. An empty cell, or a key past the four answers, marks nothing and is not
// required to log. "4,2-x" marks nothing at all, not even 4: a range with a non-number fails the
// whole cell, while a bare non-number only drops itself.
TEST(QuestionsCsv, CorrectAnswersMarkNumbersAndRangesOfAnswerColumns) {
    const CorrectAnswersCase cases[] = {
        {"\"1,3-4\"", {1, 3, 4}, ""},
        {"4-3", {}, "Invalid range in correctAnswers: 4-3 in row [7, 2, SINGLE_CHOICE"},
        {"\" 2 \"", {2}, ""},
        {"2", {2}, ""},
        {"\"1,x\"", {1}, "Invalid number in correctAnswers: x in row [7, 2, SINGLE_CHOICE"},
        {"", {}, ""},
        {"5", {}, ""},
        {"\"1-2-3\"", {}, "Invalid range in correctAnswers: 1-2-3 in row"},
        {"\"4,2-x\"", {}, "Error parsing correctAnswers \"4,2-x\": Not a whole number: \"x\""},
        // Checked by membership: a huge range marks the answers it holds and costs nothing.
        {"\"3-2000000000\"", {3, 4}, ""},
    };
    for (const CorrectAnswersCase& testCase : cases) {
        SCOPED_TRACE(testCase.cell);
        // A fresh capture for each case, so contains sees only that case's lines.
        const LogCapture logs;
        const std::vector<Question> questions = readQuestionsCsv(oneQuestion(testCase.cell));
        ASSERT_EQ(questions.size(), 1u);
        EXPECT_EQ(correctIds(questions[0]), testCase.correct);
        // The answer count stays at four whatever the cell marks.
        ASSERT_EQ(questions[0].answers.size(), 4u);
        // An empty expected line skips the check; it does not require an empty log.
        if (!testCase.logged.empty()) {
            EXPECT_TRUE(logs.contains(testCase.logged));
        }
    }
}

struct DifficultyCase {
    std::string cell;
    QuestionDifficulty difficulty;
    std::string logged;
};

// The numeric scale runs the other way from the names: 1 is VERY_HARD and 5 is VERY_EASY. Names
// match in any case but are not trimmed. A quoted "3" reads as 3. Numbers out of 1–5, fractions,
// an untrimmed name and an empty cell all fall back to MODERATE with a log line.
TEST(QuestionsCsv, DifficultyIsANumberFromOneToFiveOrAName) {
    const DifficultyCase cases[] = {
        {"1", QuestionDifficulty::VERY_HARD, ""},
        {"2", QuestionDifficulty::HARD, ""},
        {"4", QuestionDifficulty::EASY, ""},
        {"5", QuestionDifficulty::VERY_EASY, ""},
        {"\"3\"", QuestionDifficulty::MODERATE, ""},
        {"very_easy", QuestionDifficulty::VERY_EASY, ""},
        {"Hard", QuestionDifficulty::HARD, ""},
        {" EASY", QuestionDifficulty::MODERATE,
         "Unknown difficulty value \" EASY\" for QID 7. Defaulting to MODERATE."},
        {"0", QuestionDifficulty::MODERATE,
         "Invalid numeric difficulty value \"0\" for QID 7. Defaulting to MODERATE."},
        {"6", QuestionDifficulty::MODERATE, "Invalid numeric difficulty value \"6\""},
        {"2.5", QuestionDifficulty::MODERATE, "Invalid numeric difficulty value \"2.5\""},
        {"", QuestionDifficulty::MODERATE, "Unknown difficulty value \"\" for QID 7."},
    };
    for (const DifficultyCase& testCase : cases) {
        SCOPED_TRACE(testCase.cell);
        const LogCapture logs;
        const std::vector<Question> questions = readQuestionsCsv(oneQuestion("1", testCase.cell));
        ASSERT_EQ(questions.size(), 1u);
        EXPECT_EQ(questions[0].difficulty, testCase.difficulty);
        if (!testCase.logged.empty()) {
            EXPECT_TRUE(logs.contains(testCase.logged));
        }
    }
}

struct TypeCase {
    std::string cell;
    QuestionType type;
    bool known;
};

// Unknown cells, including a name with a leading space and a number, fall back to MULTIPLE_CHOICE.
TEST(QuestionsCsv, QuestionTypeIsANameInAnyCaseWithoutTrimming) {
    const TypeCase cases[] = {
        {"SINGLE_CHOICE", QuestionType::SINGLE_CHOICE, true},
        {"multiple_choice", QuestionType::MULTIPLE_CHOICE, true},
        {"True_False", QuestionType::TRUE_FALSE, true},
        {"text_input", QuestionType::TEXT_INPUT, true},
        {" SINGLE_CHOICE", QuestionType::MULTIPLE_CHOICE, false},
        {"choice", QuestionType::MULTIPLE_CHOICE, false},
        {"1", QuestionType::MULTIPLE_CHOICE, false},
    };
    for (const TypeCase& testCase : cases) {
        SCOPED_TRACE(testCase.cell);
        const LogCapture logs;
        const auto questions = readQuestionsCsv(oneQuestion("1", "3", testCase.cell));
        ASSERT_EQ(questions.size(), 1u);
        EXPECT_EQ(questions[0].questionType, testCase.type);
        // EXPECT_NE against known: the warning must appear exactly when the type is unknown.
        EXPECT_NE(logs.contains("Warning: Unknown QuestionType \"" + testCase.cell +
                                "\" for QID 7. Defaulting to MULTIPLE_CHOICE."),
                  testCase.known);
    }
}

// Trace of the row: ANSWER10 is "J", ANSWER3 " C " is trimmed to "C", ANSWER2 is empty and left
// out, and ANSWER1 written bare as 1.50 reads back as "1.5". The keys "3,10" mark answers 3 and
// 10. Answers come out in column-number order 1, 3, 10, though the header lists them as 10, 3, 2,
// 1.
TEST(QuestionsCsv, AnswersKeepTheirColumnNumbersInAscendingOrder) {
    const LogCapture logs;
    // Columns in any order, names trimmed and in any case, an unknown column ignored, and an
    // answer column beyond five.
    const auto questions = readQuestionsCsv(
        " answer10 ,Notes,ID,CATEGORY,QUESTIONTYPE,DIFFICULTY,QUESTION,EXPLANATION,"
        "CORRECTANSWERS,SCORE,ANSWER3,ANSWER2,ANSWER1\r\n"
        "J,ignored,1,1,SINGLE_CHOICE,3,Q,0,\"3,10\",0, C ,,1.50");
    ASSERT_EQ(questions.size(), 1u);
    const std::vector<Answer> expected{{1, false, "1.5", 0}, {3, true, "C", 0}, {10, true, "J", 0}};
    EXPECT_EQ(questions[0].answers, expected);
    EXPECT_TRUE(logs.contains("Found answer columns: [ANSWER1, ANSWER2, ANSWER3, ANSWER10]"));
}

// Row 1: the question text keeps its spaces while PARAMETERS is trimmed, and MANDATORY "TRUE" is
// true. The cell layout here puts PARAMETERS before EXPLANATION, so SCORE is the ninth cell.
TEST(QuestionsCsv, CellsOfAQuestionRowFollowTheirRules) {
    const auto questions = readQuestionsCsv(
        "ID,CATEGORY,QUESTIONTYPE,DIFFICULTY,QUESTION,PARAMETERS,EXPLANATION,CORRECTANSWERS,SCORE,"
        "ANSWER1,ANSWER2,MANDATORY\r\n"
        "12,3,SINGLE_CHOICE,2, Text kept ,  author:app ,4,1,2,Yes,No,TRUE\r\n"
        "new,cat,SINGLE_CHOICE,2,Q,,x,1,many,Yes,No,\r\n"
        "14,3,SINGLE_CHOICE,2,Q,author:user,4,1,2,Yes,No");
    ASSERT_EQ(questions.size(), 3u);
    EXPECT_EQ(questions[0].id, 12);
    EXPECT_EQ(questions[0].questionCategoryId, 3);
    EXPECT_EQ(questions[0].explanationId, 4);
    EXPECT_EQ(questions[0].score, 2);
    EXPECT_EQ(questions[0].text, " Text kept ");
    EXPECT_EQ(questions[0].parameters, "author:app");
    EXPECT_TRUE(questions[0].mandatory);
    // Text where a number belongs: the fallbacks.
    EXPECT_EQ(questions[1].id, -1);
    EXPECT_EQ(questions[1].questionCategoryId, 0);
    EXPECT_EQ(questions[1].explanationId, 0);
    EXPECT_EQ(questions[1].score, 0);
    EXPECT_EQ(questions[1].parameters, std::nullopt);
    EXPECT_FALSE(questions[1].mandatory);
    // A row that ends before the optional MANDATORY cell.
    EXPECT_EQ(questions[2].parameters, "author:user");
    EXPECT_FALSE(questions[2].mandatory);
}

// The row "2,1" lacks required cells and is skipped with an error. Row 3 ends before ANSWER3, so
// it is kept with a warning and only its two written answers.
TEST(QuestionsCsv, BadRowIsLeftOutAndTheOthersKept) {
    const LogCapture logs;
    const auto questions = readQuestionsCsv(kQuestionHeader +
                                            "\r\n1,1,SINGLE_CHOICE,3,First,0,1,0,A,B,C,D"
                                            "\r\n2,1"
                                            "\r\n3,1,SINGLE_CHOICE,3,Third,0,1,0,A,B");
    ASSERT_EQ(questions.size(), 2u);
    EXPECT_EQ(questions[0].text, "First");
    EXPECT_EQ(questions[1].text, "Third");
    EXPECT_EQ(questions[1].answers.size(), 2u);
    EXPECT_TRUE(logs.contains("Error parsing question row: [2, 1]"));
    EXPECT_TRUE(
        logs.contains("Warning: Row [3, 1, SINGLE_CHOICE, 3, Third, 0, 1, 0, A, B] has "
                      "fewer columns than expected for header ANSWER3"));
}

// With only ANSWER1 in the header, ANSWER2 is reported missing along with SCORE, so at least two
// answer columns are required. A header followed by an empty row and an empty text both give no
// questions.
TEST(QuestionsCsv, MissingRequiredColumnsOrDataRowsYieldNoQuestions) {
    const LogCapture logs;
    EXPECT_TRUE(readQuestionsCsv("ID,CATEGORY,QUESTIONTYPE,DIFFICULTY,QUESTION,EXPLANATION,"
                                 "CORRECTANSWERS,ANSWER1\r\n1,1,SINGLE_CHOICE,3,Q,0,1,A")
                    .empty());
    EXPECT_TRUE(
        logs.contains("Error: Missing required headers in questions CSV: [SCORE, ANSWER2]"));
    EXPECT_TRUE(readQuestionsCsv(kQuestionHeader + "\r\n").empty());
    EXPECT_TRUE(readQuestionsCsv("").empty());
    EXPECT_TRUE(logs.contains("No data rows found in questions CSV."));
}

// The rows go by one at a time; what the file held that did not become questions is still noted
// whole, the signs of rows run together first, and the log lines come in file order.
struct UnreadRowsCase {
    std::string name;
    std::string text;
    // The number of questions the text must yield.
    std::size_t questions;
    std::string unread;               // the reasons as noted, in order
    std::vector<std::string> logged;  // the log lines, in order
};

// gtest prints the parameter by its name instead of its bytes.
void PrintTo(const UnreadRowsCase& testCase, std::ostream* out) {
    *out << testCase.name;
}

class QuestionsCsvUnreadRows : public ::testing::TestWithParam<UnreadRowsCase> {};

TEST_P(QuestionsCsvUnreadRows, NotesEveryReasonInOrder) {
    const UnreadRowsCase& testCase = GetParam();
    const LogCapture logs;
    UnreadRows unread;
    EXPECT_EQ(readQuestionsCsv(testCase.text, &unread).size(), testCase.questions);
    EXPECT_EQ(unread.text(), testCase.unread);
    // The whole list of log lines must match, each with its "[QuizManager]" prefix, so an extra or
    // reordered line fails.
    EXPECT_EQ(logs.lines(), testCase.logged);
}

// A file that comes in parts reads as the whole does, wherever the parts end.
TEST_P(QuestionsCsvUnreadRows, FileInPartsGivesTheSameQuestionsReasonsAndLogLines) {
    const UnreadRowsCase& testCase = GetParam();
    const std::vector<Question> whole = readQuestionsCsv(testCase.text);
    // Small part sizes split the text inside CRLF pairs, quoted cells and multi-byte characters,
    // so state must carry across parts.
    for (const std::size_t partSize : {1, 2, 7, 64}) {
        SCOPED_TRACE("parts of " + std::to_string(partSize));
        const LogCapture logs;
        UnreadRows unread;
        // The feeder hands each part to the sink in file order; the total size is passed
        // alongside.
        const std::vector<Question> questions = readQuestionsCsvInParts(
            [&](const TextPartSink& sink) {
                for (std::size_t at = 0; at < testCase.text.size(); at += partSize) {
                    sink(std::string_view(testCase.text).substr(at, partSize));
                }
            },
            testCase.text.size(), &unread);
        EXPECT_EQ(questions, whole);
        EXPECT_EQ(unread.text(), testCase.unread);
        EXPECT_EQ(logs.lines(), testCase.logged);
    }
}

// LongRowAndAMissingColumn: a data row with eleven cells under a nine-column header that lacks
// SCORE. FailingRowAndAQuoteThatNeverCloses: row 2 fails, and the last row has one cell more than
// the header plus a quote that runs to the end, yet it still yields a question; the long-row and
// open-quote reasons come before the count of failed rows. LineFeedRowEnds: with LF alone, the
// whole text reads as a header only. The last case: a quoted text with doubled quotes and a comma,
// a CRLF inside quotes kept in the cell, and bytes beyond ASCII all read with no reasons.
INSTANTIATE_TEST_SUITE_P(
    Files, QuestionsCsvUnreadRows,
    ::testing::Values(
        UnreadRowsCase{"LongRowAndAMissingColumn",
                       "ID,CATEGORY,QUESTIONTYPE,DIFFICULTY,QUESTION,EXPLANATION,CORRECTANSWERS,"
                       "ANSWER1,ANSWER2\r\n1,1,SINGLE_CHOICE,3,Q,0,1,A,B,C,D,E,F",
                       0,
                       "a row holds more cells than the header; no data row read: the header "
                       "lacks [SCORE]",
                       {"[QuizManager] Error: Missing required headers in questions CSV: [SCORE]"}},
        UnreadRowsCase{"FailingRowAndAQuoteThatNeverCloses",
                       kQuestionHeader + "\r\n1,1,SINGLE_CHOICE,3,First,0,1,0,A,B,C,D\r\n2,1"
                                         "\r\n3,1,SINGLE_CHOICE,3,Third,0,1,0,A,B,C,D,\"open",
                       2,
                       "a row holds more cells than the header; a quote that never closes runs "
                       "to the end of the file; 1 data rows did not read",
                       {"[QuizManager] Found answer columns: [ANSWER1, ANSWER2, ANSWER3, ANSWER4]",
                        "[QuizManager] Error parsing question row: [2, 1]: The row has no cell "
                        "for column CORRECTANSWERS"}},
        UnreadRowsCase{"LineFeedRowEnds",
                       kQuestionHeader + "\n1,1,SINGLE_CHOICE,3,Q,0,1,0,A,B,C,D\n",
                       0,
                       "rows that end in LF alone run together",
                       {"[QuizManager] No data rows found in questions CSV."}},
        UnreadRowsCase{"HeaderAlone",
                       kQuestionHeader,
                       0,
                       "",
                       {"[QuizManager] No data rows found in questions CSV."}},
        UnreadRowsCase{
            "QuotedTextsAndLettersBeyondAscii",
            kQuestionHeader + "\r\n1,1,SINGLE_CHOICE,3,\"Welche Gr\xC3\xB6\xC3\x9F"
                              "e, "
                              "\"\"genau\"\"?\",0,\"1,2\",0,\xE2\x82\xAC,\"B\r\nC\",D,E"
                              "\r\n2,1,MULTIPLE_CHOICE,1,Q,0,2,0,A,B,C,D",
            2,
            "",
            {"[QuizManager] Found answer columns: [ANSWER1, ANSWER2, ANSWER3, ANSWER4]"}}),
    [](const auto& info) { return info.param.name; });

// The categories reader counts the header in its row total, so LF-only text logs 1 row and yields
// no categories.
TEST(ContentCsv, FilesWithLineFeedRowEndsReadAsOneRow) {
    const LogCapture logs;
    EXPECT_TRUE(
        readQuestionsCsv(kQuestionHeader + "\n1,1,SINGLE_CHOICE,3,Q,0,1,0,A,B,C,D\n").empty());
    EXPECT_TRUE(logs.contains("No data rows found in questions CSV."));
    EXPECT_TRUE(readCategoriesCsv("ID,NAME,NUMBER_OF_QUESTIONS_IN_EXAM,SORTINDEX,DESCRIPTION,LOGO,"
                                  "TYPE\n1,Routing,5,0,Paths,,topic\n")
                    .empty());
    EXPECT_TRUE(logs.contains("Parsing categories with 1 rows"));
}

// Unlike kQuestionHeader, this header brings its own CRLF.
const std::string kCategoryHeader =
    "ID,NAME,NUMBER_OF_QUESTIONS_IN_EXAM,SORTINDEX,DESCRIPTION,LOGO,TYPE\r\n";

// Columns are matched by name in any order and any case ("type"), a quoted cell keeps its comma,
// and a bare 1.50 name reads back as "1.5". The logged count of 3 includes the header. The
// expected fields are id, name, type, question count, sort index, description and logo.
TEST(CategoriesCsv, ReadsEveryColumnByName) {
    const LogCapture logs;
    const auto categories = readCategoriesCsv(
        "type,LOGO,DESCRIPTION,SORTINDEX,NUMBER_OF_QUESTIONS_IN_EXAM,NAME,ID\r\n"
        "topic,dns.png,\"Names, resolvers\",2,7,DNS,3\r\n"
        "imported,,,0,0,1.50,10000");
    const std::vector<QuestionCategory> expected{
        {3, "DNS", "topic", 7, 2, "Names, resolvers", "dns.png"},
        {10000, "1.5", "imported", 0, 0, "", ""}};
    EXPECT_EQ(categories, expected);
    EXPECT_TRUE(logs.contains("Parsing categories with 3 rows"));
}

// Unlike a bad question row, one empty SORTINDEX makes the whole read throw, after the row is
// logged.
TEST(CategoriesCsv, RowWithAnEmptySortIndexFailsTheWholeFile) {
    const LogCapture logs;
    EXPECT_THROW(readCategoriesCsv(kCategoryHeader + "1,Routing,5,0,Paths,,topic\r\n"
                                                     "2,DNS,5,,Names,,topic"),
                 std::exception);
    EXPECT_TRUE(logs.contains("Error parsing category row: [2, DNS, 5, , Names, , topic]"));
}

TEST(CategoriesCsv, MissingHeaderColumnOrShortRowFails) {
    // Empty text, a header without TYPE, a row ending after SORTINDEX and a non-number question
    // count each throw.
    EXPECT_THROW(readCategoriesCsv(""), std::exception);
    EXPECT_THROW(readCategoriesCsv("ID,NAME,NUMBER_OF_QUESTIONS_IN_EXAM,SORTINDEX,DESCRIPTION,LOGO"
                                   "\r\n1,Routing,5,0,Paths,"),
                 std::exception);
    EXPECT_THROW(readCategoriesCsv(kCategoryHeader + "1,Routing,5,0"), std::exception);
    EXPECT_THROW(readCategoriesCsv(kCategoryHeader + "1,Routing,five,0,Paths,,topic"),
                 std::exception);
    // A header without data rows is an empty list, whatever its columns.
    EXPECT_TRUE(readCategoriesCsv("ID").empty());
}

TEST(ExplanationsCsv, OptionalColumnsHaveTheirDefaults) {
    // Empty IMAGENAME reads as no image, while empty REF stays an empty string; IN_GLOSSAR accepts
    // "TRUE", and "no" gives false.
    const auto full = readExplanationsCsv(
        "ID,NAME,EXPLANATION,IMAGENAME,REF,IN_GLOSSAR\r\n"
        "1,TTL,Hops left,ttl.png,RFC 791,TRUE\r\n"
        "2,MTU,Largest frame,,,no");
    const std::vector<Explanation> expectedFull{
        {1, "TTL", "Hops left", "RFC 791", "ttl.png", true},
        {2, "MTU", "Largest frame", "", std::nullopt, false}};
    EXPECT_EQ(full, expectedFull);

    // With only ID, NAME and EXPLANATION present, the optional columns take the same defaults.
    const auto bare = readExplanationsCsv("EXPLANATION,NAME,ID\r\nHops left,TTL,1");
    const std::vector<Explanation> expectedBare{{1, "TTL", "Hops left", "", std::nullopt, false}};
    EXPECT_EQ(bare, expectedBare);

    const LogCapture logs;
    // A header without EXPLANATION makes the read throw, and the row is logged first.
    EXPECT_THROW(readExplanationsCsv("ID,NAME\r\n1,TTL"), std::exception);
    EXPECT_TRUE(logs.contains("Error parsing explanation row: [1, TTL]"));
}

}  // namespace
}  // namespace trainer
