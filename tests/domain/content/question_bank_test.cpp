/*
 * Tests the figures that testing::bankFigures derives from the three texts of a question bank
 * (categories, explanations, questions): which items give away their keys through option lengths,
 * how multiple-choice items group by key count, and which references or cells it reports as
 * faults. bankOf builds small banks in memory from Item rows and writes them through writeCsv, so
 * cells come out as the content files hold them. unquoted then rewrites one cell bare, the way a
 * hand-edited file might hold it. Table-driven cases run one item each through figuresOf and name
 * the case with SCOPED_TRACE. A last test reads the shipped bank from the source asset folder and
 * holds its figures to fixed limits.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include <iostream>
#include <string>
#include <utility>
#include <vector>

#include "domain/content/asset_folder.h"
#include "domain/content/quiz_content_files.h"
#include "domain/support/csv.h"
#include "tests/support/question_bank_figures.h"
#include "tests/support/quiz_test_files.h"

namespace trainer {
namespace {

using testing::BankFigures;
using testing::BankTexts;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;

// One row of a questions file: category 1, explanation 1 unless given otherwise.
struct Item {
    // Written to the ID cell; the fault messages name the question by it.
    int id;
    std::string type;  // SINGLE_CHOICE or MULTIPLE_CHOICE
    std::string keys;  // the CORRECTANSWERS cell
    // Fill ANSWER1 onward in order; bankOf pads a shorter list with empty cells and drops answers
    // past ANSWER5.
    std::vector<std::string> answers;
    // Any value other than 1 points at a row bankOf never writes, which is how the fault test
    // makes references that do not resolve.
    int explanation = 1;
    int category = 1;
};

// The header row, in the order bankOf lays out each row's texts: eight fixed columns, then five
// answer columns.
const std::vector<std::string> kQuestionColumns{
    "ID",    "CATEGORY", "QUESTIONTYPE", "DIFFICULTY", "QUESTION", "EXPLANATION", "CORRECTANSWERS",
    "SCORE", "ANSWER1",  "ANSWER2",      "ANSWER3",    "ANSWER4",  "ANSWER5"};

// The files of a bank with category 1 and explanation 1; extraRows follow the items as written.
// A cell of digits is written as a number, as the content files hold ids and counts.
CsvCell contentCell(const std::string& text) {
    // An empty cell, a sign or a dot keeps the text a text cell: "443" becomes the number 443,
    // while "1.50" and "1,2" stay text.
    const bool digits = !text.empty() && std::all_of(text.begin(), text.end(),
                                                     [](char c) { return c >= '0' && c <= '9'; });
    return digits ? CsvCell(std::int64_t{std::stoll(text)}) : CsvCell(text);
}

// Returns the categories, explanations and questions texts in that order, the same order
// shippedBank uses.
BankTexts bankOf(const std::vector<Item>& items, const std::string& extraRows = "") {
    CsvTable rows{CsvRow(kQuestionColumns.begin(), kQuestionColumns.end())};
    for (const Item& item : items) {
        // Difficulty 3, question "Which?" and score 1 are the same for every item; only the keys
        // cell and the answers vary.
        std::vector<std::string> texts{std::to_string(item.id),
                                       std::to_string(item.category),
                                       item.type,
                                       "3",
                                       "Which?",
                                       std::to_string(item.explanation),
                                       item.keys,
                                       "1"};
        texts.insert(texts.end(), item.answers.begin(), item.answers.end());
        // Pads or cuts the row to exactly the 13 header columns, so every row has the header's
        // width.
        texts.resize(kQuestionColumns.size());
        CsvRow row;
        for (const std::string& text : texts) {
            row.push_back(contentCell(text));
        }
        rows.push_back(row);
    }
    // Each of the other two texts holds one row with id 1, with CRLF row ends. extraRows is
    // appended straight after the writer's output, so a caller brings its own leading row end, as
    // the fault case for a short row does.
    return {testing::kCategoryHeader + "\r\n1,Addressing,40,0,IPv4,,topic",
            testing::kExplanationHeader + "\r\n1,Bits,An IPv4 address has 32 bits.,,RFC 791,false",
            writeCsv(rows) + extraRows};
}

// The bank with a text cell written bare, as a hand-edited file might hold it: the writer
// quotes number-like text.
BankTexts unquoted(BankTexts bank, const std::string& cell) {
    // The quoted form must be present: if find gives npos, replace throws std::out_of_range. Only
    // the first occurrence is rewritten.
    const std::string quoted = "\"" + cell + "\"";
    bank.questions.replace(bank.questions.find(quoted), quoted.size(), cell);
    return bank;
}

BankFigures figuresOf(const Item& item) {
    return testing::bankFigures(bankOf({item}));
}

Item singleChoice(std::string key, std::vector<std::string> answers) {
    // Id 7 is the number every fault message in the fault test expects; category and explanation
    // keep their default of 1.
    return {7, "SINGLE_CHOICE", std::move(key), std::move(answers)};
}

Item multipleChoice(std::string keys, std::vector<std::string> answers) {
    return {7, "MULTIPLE_CHOICE", std::move(keys), std::move(answers)};
}

// worded says whether the item must be among the worded single-choice items; keyLongest says
// whether it must be listed as having its key as the longest option.
struct LengthCase {
    const char* name;
    Item item;
    bool worded;
    bool keyLongest;
};

// A tie with another option does not count as longest. The cases set the worded line between 14
// characters ("14 characters!", not worded) and 15 characters ("Fifteen letters", worded).
// Multiple-choice items are left out of these single-choice lists.
TEST(QuestionBankFigures, KeyCountsAsLongestOnlyWhenLongerThanEveryOtherWordedOption) {
    const LengthCase cases[] = {
        {"key longer than the rest",
         singleChoice("2",
                      {"A short option here", "The key is clearly the longest", "Another option"}),
         true, true},
        {"key as long as another option",
         singleChoice("1", {"Fifteen letters", "Fifteen letters", "Short one"}), true, false},
        {"key shorter than one option",
         singleChoice("3", {"The longest option of them all", "A medium option", "Key of medium"}),
         true, false},
        {"bare values below the worded length", singleChoice("3", {"443", "80", "14 characters!"}),
         false, false},
        {"multiple choice is not counted here",
         multipleChoice("1,2", {"The first key is the longest option", "Second key", "Wrong one"}),
         false, false},
    };
    for (const LengthCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        const BankFigures figures = figuresOf(testCase.item);
        // Streaming figures adds its full printout to the failure message, so a failing case shows
        // every list.
        EXPECT_EQ(figures.wordedSingleChoice.size(), testCase.worded ? 1u : 0u) << figures;
        EXPECT_EQ(figures.keyLongest.size(), testCase.keyLongest ? 1u : 0u) << figures;
        // Each built item resolves its category, explanation and keys, so no case may add a fault.
        EXPECT_THAT(figures.faults, IsEmpty());
    }
}

struct TwiceCase {
    const char* name;
    Item item;
    bool counted;
};

// The key is compared with the longest other option, and other keys count as other options. 30
// against 15 is counted and 29 is not. A 40-character key against a 10-character other key and a
// 15-character distractor is counted, since 40 ≥ 2 × 15. Two keys of 40 and 30 are not. Short bare
// values are never counted, even at more than twice the length: "1500 bytes" (10 characters)
// against "9000" (4).
TEST(QuestionBankFigures, CountsKeysAtLeastTwiceAsLongAsEveryOtherOption) {
    const std::string fifteen(15, 'o');
    const TwiceCase cases[] = {
        {"exactly twice", singleChoice("1", {std::string(30, 'k'), fifteen, "short"}), true},
        {"one character short of twice", singleChoice("1", {std::string(29, 'k'), fifteen}), false},
        {"a multiple-choice key twice as long as the other key",
         multipleChoice("1,2", {std::string(40, 'k'), "second key", fifteen, "wrong"}), true},
        {"two long keys of a multiple-choice item",
         multipleChoice("1,2", {std::string(40, 'k'), std::string(30, 'k'), fifteen}), false},
        {"bare values", singleChoice("1", {"1500 bytes", "576", "9000"}), false},
    };
    for (const TwiceCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        const BankFigures figures = figuresOf(testCase.item);
        EXPECT_EQ(figures.keyTwiceAsLong.size(), testCase.counted ? 1u : 0u) << figures;
    }
}

struct MultipleChoiceLengthCase {
    const char* name;
    Item item;
    // keyLongest: a key is the longest option. keysLonger: every key is longer than every
    // distractor.
    bool counted;  // among the worded multiple-choice items
    bool keyLongest;
    bool keysLonger;
};

// A tie between a key and a distractor for the greatest length does not count as longest. A tie
// between two keys does, since no distractor is as long. An item whose options are all keys ("1-3"
// over three answers) has no distractor and is not counted as worded at all.
TEST(QuestionBankFigures, MultipleChoiceKeyCountsAsLongestOnlyWhenNoDistractorIsAsLong) {
    const MultipleChoiceLengthCase cases[] = {
        {"every key longer than every distractor",
         multipleChoice("1,2", {"The first key is the longest one", "The second key, long too",
                                "Wrong option"}),
         true, true, true},
        {"longest option a key, another key shorter than a distractor",
         multipleChoice("1,3", {"The first key is the longest one", "A distractor of middle size",
                                "Short key"}),
         true, true, false},
        {"longest option a distractor",
         multipleChoice(
             "2,3", {"The distractor is the longest one", "A key of middle size", "Another key"}),
         true, false, false},
        {"a key and a distractor share the greatest length",
         multipleChoice("1,2", {"Twenty letters key 1", "Key two", "Twenty letters wrong"}), true,
         false, false},
        {"two keys share the greatest length",
         multipleChoice("1,2", {"Twenty letters key 1", "Twenty letters key 2", "Wrong option"}),
         true, true, true},
        {"every option a key",
         multipleChoice("1-3", {"The first key is the longest one", "Second key", "Third key"}),
         false, false, false},
        {"bare values below the worded length",
         multipleChoice("1,2", {"192.168.100.5", "10.0.0.1", "300.1.1.1"}), false, false, false},
        {"single choice is not counted here",
         singleChoice("1", {"The key is the longest option here", "Wrong option"}), false, false,
         false},
    };
    for (const MultipleChoiceLengthCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        const BankFigures figures = figuresOf(testCase.item);
        EXPECT_EQ(figures.wordedMultipleChoice.size(), testCase.counted ? 1u : 0u) << figures;
        EXPECT_EQ(figures.multipleKeyLongest.size(), testCase.keyLongest ? 1u : 0u) << figures;
        EXPECT_EQ(figures.keysLongerThanDistractors.size(), testCase.keysLonger ? 1u : 0u)
            << figures;
        EXPECT_THAT(figures.faults, IsEmpty());
    }
}

// Items 1–3 are worded multiple-choice items; item 4 is single choice and is left out. Only item 1
// has a key as its longest option: item 2's longest is answer 1, which is no key, and item 3's is
// answer 4, which is also no key. That gives a share of 1/3. The chance is the mean share of keys
// among the options: 2/4, 3/5 and 2/4. An empty bank gives 0.0 rather than dividing by zero.
TEST(QuestionBankFigures, ChanceOfALongestKeyIsTheMeanShareOfKeysAmongTheOptions) {
    const std::string worded = "A worded option of some length";
    const BankFigures figures = testing::bankFigures(bankOf({
        {1, "MULTIPLE_CHOICE", "1,2", {worded, "b", "c", "d"}},
        {2, "MULTIPLE_CHOICE", "2,3,4", {worded, "b", "c", "d", "e"}},
        {3, "MULTIPLE_CHOICE", "2,3", {"d", "b", "c", worded}},
        {4, "SINGLE_CHOICE", "1", {worded, "b", "c", "d"}},
    }));
    EXPECT_THAT(figures.wordedMultipleChoice, ElementsAre(1, 2, 3)) << figures;
    EXPECT_THAT(figures.multipleKeyLongest, ElementsAre(1)) << figures;
    EXPECT_NEAR(figures.multipleKeyLongestShare(), 1.0 / 3.0, 1e-9);
    EXPECT_NEAR(figures.multipleKeyLongestChance(), (0.5 + 0.6 + 0.5) / 3.0, 1e-9);
    EXPECT_EQ(testing::bankFigures(bankOf({})).multipleKeyLongestChance(), 0.0);
}

// Two keys: items 1 and 3. Three keys: item 2. Four keys: item 4, through the range "1-4". The
// single-choice item is in no group. Pairs are (key count, item count) in ascending key count.
TEST(QuestionBankFigures, GroupsMultipleChoiceItemsByTheirNumberOfKeys) {
    const std::vector<std::string> five{"a", "b", "c", "d", "e"};
    const BankFigures figures = testing::bankFigures(bankOf({
        {1, "MULTIPLE_CHOICE", "1,2", five},
        {2, "MULTIPLE_CHOICE", "2,3,5", five},
        {3, "MULTIPLE_CHOICE", "3,4", five},
        {4, "MULTIPLE_CHOICE", "1-4", five},
        {5, "SINGLE_CHOICE", "1", five},
    }));
    EXPECT_THAT(figures.multipleChoiceByKeys, ElementsAre(Pair(2u, 2u), Pair(3u, 1u), Pair(4u, 1u)))
        << figures;
    EXPECT_THAT(figures.faults, IsEmpty()) << figures;
}

struct FaultCase {
    const char* name;
    BankTexts bank;
    std::string fault;
};

// Each bank holds one fault, and its exact message must be among those reported. In "id used
// twice" both items get id 7 from singleChoice. Row 3 counts the header as row 1 and the single
// item as row 2. A bare "1.50" reads as the number 1.5, so the answer text no longer matches what
// was written.
TEST(QuestionBankFigures, ReportsWhatDoesNotResolveOrReadsBackChanged) {
    const std::vector<std::string> four{"alpha", "beta", "gamma", "delta"};
    Item otherExplanation = singleChoice("1", four);
    otherExplanation.explanation = 9;
    Item otherCategory = singleChoice("1", four);
    otherCategory.category = 4;
    const FaultCase cases[] = {
        {"explanation that does not exist", bankOf({otherExplanation}),
         "question 7: explanation 9 does not exist"},
        {"category that does not exist", bankOf({otherCategory}),
         "question 7: category 4 does not exist"},
        {"key past the last answer", bankOf({multipleChoice("1,5", four)}),
         "question 7: key 5 names no answer"},
        {"key range wider than the answers", bankOf({multipleChoice("2-9", four)}),
         "question 7: key range \"2-9\" is wider than the answers"},
        {"key that is no number", bankOf({singleChoice("x", four)}),
         "question 7: key \"x\" is no answer number"},
        {"single choice with two keys", bankOf({singleChoice("1,2", four)}),
         "question 7: single choice with 2 keys"},
        {"multiple choice without a key", bankOf({multipleChoice("", four)}),
         "question 7: multiple choice with 0 keys"},
        {"unquoted answer that reads as another number",
         unquoted(bankOf({singleChoice("1", {"1.25", "1.50", "2"})}), "1.50"),
         "question 7: answer 2 \"1.50\" reads as \"1.5\""},
        {"id used twice", bankOf({singleChoice("1", four), singleChoice("2", four)}),
         "question 7: the id is used twice"},
        {"row without the required cells",
         bankOf({singleChoice("1", four)}, "\r\n8,1,SINGLE_CHOICE"),
         "row 3 (ID \"8\") was not read as a question"},
    };
    for (const FaultCase& testCase : cases) {
        SCOPED_TRACE(testCase.name);
        const BankFigures figures = testing::bankFigures(testCase.bank);
        EXPECT_THAT(figures.faults, Contains(testCase.fault)) << figures;
    }
    // The same kind of bank with a valid key reports nothing, so each message above comes from its
    // case's one fault.
    EXPECT_THAT(testing::bankFigures(bankOf({singleChoice("2", four)})).faults, IsEmpty());
}

// The bank as shipped, read from the plain files of the source tree.
BankTexts shippedBank() {
    // Reads the three plain files of one quiz, each named by the shared stem plus its suffix.
    const AssetFolder assets(TRAINER_SOURCE_ASSETS_DIR);
    const std::string stem = std::string(kShippedQuizFolder) + "NetworkingEssentials-en";
    return {assets.readText(stem + std::string(kCategoriesSuffix)),
            assets.readText(stem + std::string(kExplanationsSuffix)),
            assets.readText(stem + std::string(kQuestionsSuffix))};
}

// Above these a test-wise learner gains from answer lengths or key counts; the figures say
// which items to rework.
constexpr double kMaxKeyLongestShare = 0.40;
// A count of items, not a share.
constexpr std::size_t kMaxKeyTwiceAsLong = 3;
// The number of different key counts among the multiple-choice items, compared with the size of
// multipleChoiceByKeys.
constexpr std::size_t kMinKeyCounts = 3;
// In multiple-choice items the longest option is a key by chance in the share of keys among the
// options; a bank may lie a little above that, not more.
constexpr double kMaxMultipleKeyLongestAboveChance = 0.15;

TEST(ShippedQuestionBank, GivesNoAnswerCuesAndEveryReferenceResolves) {
    const BankFigures figures = testing::bankFigures(shippedBank());
    // Prints the figures on every run, so the lists of items to rework appear in the log even when
    // the test passes.
    std::cout << figures;
    EXPECT_LE(figures.keyLongestShare(), kMaxKeyLongestShare)
        << "rework the single-choice items listed under \"Key is the longest option\"";
    EXPECT_LE(figures.keyTwiceAsLong.size(), kMaxKeyTwiceAsLong)
        << "balance the option lengths of the items listed under \"twice as long\"";
    // The limit follows the bank's own chance: with a chance of 0.5, a share of up to 0.65 passes.
    EXPECT_LE(figures.multipleKeyLongestShare(),
              figures.multipleKeyLongestChance() + kMaxMultipleKeyLongestAboveChance)
        << "rework the multiple-choice items listed under \"Longest option is a key\"";
    EXPECT_THAT(figures.keysLongerThanDistractors, IsEmpty())
        << "give each listed multiple-choice item a distractor longer than one of its keys";
    EXPECT_GE(figures.multipleChoiceByKeys.size(), kMinKeyCounts)
        << "give multiple-choice items more varied numbers of keys";
    EXPECT_THAT(figures.faults, IsEmpty());
    // A floor on the number of questions read, so rows the reader skips without a fault still fail
    // the test.
    EXPECT_GE(figures.questions, 190u) << "rows of the bank went missing";
}

}  // namespace
}  // namespace trainer
