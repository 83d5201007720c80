/*
 * Reads a quiz's categories, explanations and questions texts with the content readers, then
 * measures the questions. Each read question is first measured for length cues that could reveal
 * its keys and checked for resolving references and a fitting key count. Then each raw CSV row is
 * compared with the question read from it, to find cells that did not read back as written.
 * bankFigures fills one BankFigures in that order: the cue lists hold question ids in read order,
 * and faults holds one text line each. operator<< prints the result. A LogCapture keeps reader log
 * output out of the way while the reading runs.
 */
#include "tests/support/question_bank_figures.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <set>

#include "domain/content/categories_csv.h"
#include "domain/content/content_csv.h"
#include "domain/content/explanations_csv.h"
#include "domain/content/questions_csv.h"
#include "domain/support/ascii_text.h"
#include "domain/support/csv.h"
#include "domain/support/utf8.h"
#include "tests/support/log_capture.h"

namespace trainer::testing {
namespace {

// The questions file as written: no cell turned into a number.
constexpr CsvDialect kCellsAsWritten{CsvRowEnd::CrLf, false, CsvInputDecoding::Utf8};

// Length in characters as shown (UTF-16 units, which differ only for rare symbols).
std::size_t length(const std::string& text) {
    return utf8::utf16Length(text);
}

// Returns pointers into question.answers in answer order, so they stay valid only while that
// question is unchanged.
std::vector<const Answer*> keysOf(const Question& question) {
    std::vector<const Answer*> keys;
    for (const Answer& answer : question.answers) {
        if (answer.isCorrect) {
            keys.push_back(&answer);
        }
    }
    return keys;
}

// A question counts as worded when at least one option reaches kWordedOptionLength: options of 3,
// 8 and 15 characters count, while 3, 8 and 14 do not.
bool isWorded(const Question& question) {
    return std::any_of(question.answers.begin(), question.answers.end(), [](const Answer& answer) {
        return length(answer.text) >= kWordedOptionLength;
    });
}

// Whether every option other than the key satisfies the test against the key's length.
template <typename Test>
bool againstEveryOther(const Question& question, const Answer& key, Test test) {
    // The key is skipped by address, not by text, so an option whose text equals the key's still
    // has to pass the test.
    return std::all_of(question.answers.begin(), question.answers.end(), [&](const Answer& other) {
        return &other == &key || test(length(key.text), length(other.text));
    });
}

// Whether the longest options of a multiple-choice item are all keys, how likely that is by
// chance, and whether every key is longer than every distractor. Items without a distractor give
// nothing away by length.
void measureMultipleChoiceCues(const Question& question, std::size_t keys, BankFigures& figures) {
    // When every option is a key (3 keys of 3 options, say), there is no distractor, and the item
    // is kept out of wordedMultipleChoice and every share built on it.
    if (keys == question.answers.size()) {
        return;
    }
    // Starts at the largest value so that the first key always lowers it; the caller only calls
    // this with at least one key.
    std::size_t shortestKey = std::numeric_limits<std::size_t>::max();
    std::size_t longestDistractor = 0;
    std::size_t longest = 0;
    for (const Answer& answer : question.answers) {
        const std::size_t size = length(answer.text);
        longest = std::max(longest, size);
        if (answer.isCorrect) {
            shortestKey = std::min(shortestKey, size);
        } else {
            longestDistractor = std::max(longestDistractor, size);
        }
    }
    figures.wordedMultipleChoice.push_back(question.id);
    // Adds the chance that a randomly chosen longest option is a key: 2 keys among 4 options add
    // 0.5.
    figures.multipleKeyLongestByChance +=
        static_cast<double>(keys) / static_cast<double>(question.answers.size());
    // The longest options are all keys exactly when no distractor reaches the overall maximum.
    // With keys of 20 and 30 and a distractor of 30, the tie means the item is not counted.
    if (longestDistractor < longest) {
        figures.multipleKeyLongest.push_back(question.id);
    }
    // Stricter than the check above: keys of 20 and 30 against a distractor of 25 count there but
    // not here.
    if (longestDistractor < shortestKey) {
        figures.keysLongerThanDistractors.push_back(question.id);
    }
}

// Counts every multiple-choice item by its key count before the worded filter, so
// multipleChoiceByKeys covers all of them, including items with zero keys.
void measureCues(const Question& question, BankFigures& figures) {
    const std::vector<const Answer*> keys = keysOf(question);
    if (question.questionType == QuestionType::MULTIPLE_CHOICE) {
        ++figures.multipleChoiceByKeys[keys.size()];
    }
    // Items below the word length, or with fewer than two options, give no length cue and are left
    // out of every list below.
    if (!isWorded(question) || question.answers.size() < 2) {
        return;
    }
    if (question.questionType == QuestionType::MULTIPLE_CHOICE && !keys.empty()) {
        measureMultipleChoiceCues(question, keys.size(), figures);
    }
    // Single-choice items with any key count other than one are left to checkReferences, which
    // reports them.
    if (question.questionType == QuestionType::SINGLE_CHOICE && keys.size() == 1) {
        figures.wordedSingleChoice.push_back(question.id);
        // std::greater makes a tie fail: a key of 20 beside another option of 20 is not the
        // longest.
        if (againstEveryOther(question, *keys[0], std::greater<>())) {
            figures.keyLongest.push_back(question.id);
        }
    }
    // This holds for either question type and any key count, and other keys are among the options
    // a key must outrun. A key of 40 passes against options of 20 and 18, but not against 21.
    const bool twice = std::any_of(keys.begin(), keys.end(), [&](const Answer* key) {
        return againstEveryOther(question, *key,
                                 [](std::size_t k, std::size_t o) { return k >= 2 * o; });
    });
    if (twice) {
        figures.keyTwiceAsLong.push_back(question.id);
    }
}

// Duplicate ids collapse into one entry; duplicates among the questions are reported by
// checkRowsAsWritten.
template <typename Record>
std::set<int> idsOf(const std::vector<Record>& records) {
    std::set<int> ids;
    for (const Record& record : records) {
        ids.insert(record.id);
    }
    return ids;
}

std::string questionLabel(int id) {
    return "question " + std::to_string(id) + ": ";
}

void checkReferences(const Question& question, const std::set<int>& explanations,
                     const std::set<int>& categories, std::vector<std::string>& faults) {
    const std::string label = questionLabel(question.id);
    if (!explanations.contains(question.explanationId)) {
        faults.push_back(label + "explanation " + std::to_string(question.explanationId) +
                         " does not exist");
    }
    if (!categories.contains(question.questionCategoryId)) {
        faults.push_back(label + "category " + std::to_string(question.questionCategoryId) +
                         " does not exist");
    }
    const std::size_t keys = keysOf(question).size();
    const bool single = question.questionType == QuestionType::SINGLE_CHOICE;
    // A single-choice item needs exactly one key, and any item needs at least one. A single choice
    // with 2 keys gives "single choice with 2 keys"; a multiple choice with none gives "multiple
    // choice with 0 keys".
    if ((single && keys != 1) || keys == 0) {
        faults.push_back(label + (single ? "single" : "multiple") + " choice with " +
                         std::to_string(keys) + " keys");
    }
}

// Matches by the answer's id, which checkRowsAsWritten ties to the ANSWERn column name, not by its
// position in the vector.
const Answer* answerWithId(const Question& question, int id) {
    const auto found = std::find_if(question.answers.begin(), question.answers.end(),
                                    [id](const Answer& answer) { return answer.id == id; });
    return found == question.answers.end() ? nullptr : &*found;
}

// Each answer number of the CORRECTANSWERS cell, as written, must name a filled answer column.
void checkKeyNumbers(const std::string& cell, const Question& question,
                     std::vector<std::string>& faults) {
    // Walks the comma-separated pieces, each a single number or an inclusive range such as "1-3".
    // A cell that is empty after trimming has no pieces and gives no fault here.
    std::string_view rest = trimmed(cell);
    while (!rest.empty()) {
        const std::size_t comma = rest.find(',');
        const std::string_view piece = trimmed(rest.substr(0, comma));
        // When no comma is left, the whole rest was the last piece, so rest becomes empty and the
        // loop ends.
        rest = comma == std::string_view::npos ? std::string_view() : rest.substr(comma + 1);
        const std::size_t dash = piece.find('-');
        // Without a dash, substr(0, npos) takes the whole piece, and last equals first.
        const auto first = wholeNumber(trimmed(piece.substr(0, dash)));
        const auto last =
            dash == std::string_view::npos ? first : wholeNumber(trimmed(piece.substr(dash + 1)));
        // Pieces that do not read as whole numbers, and reversed ranges such as "3-1", are
        // reported and skipped.
        if (!first || !last || *last < *first) {
            faults.push_back(questionLabel(question.id) + "key \"" + std::string(piece) +
                             "\" is no answer number");
            continue;
        }
        // Keeps the loop below short. With three answers, "1-3" spans 2 and passes, while "1-4"
        // spans 3 and is reported once instead of number by number.
        if (static_cast<std::size_t>(*last - *first) >= question.answers.size()) {
            faults.push_back(questionLabel(question.id) + "key range \"" + std::string(piece) +
                             "\" is wider than the answers");
            continue;
        }
        for (int number = *first; number <= *last; ++number) {
            if (!answerWithId(question, number)) {
                faults.push_back(questionLabel(question.id) + "key " + std::to_string(number) +
                                 " names no answer");
            }
        }
    }
}

// A column missing from the header reads as an empty string, the same as an empty cell.
std::string cellAsWritten(const CsvRow& row, const ContentCsvHeader& header,
                          const std::string& column) {
    const CsvCell* cell = findCell(row, header, column);
    return cell ? std::string(trimmed(csvCellText(*cell))) : std::string();
}

// Compares each row as written with the question read from it, matched by id.
void checkRowsAsWritten(const std::string& text, const std::vector<Question>& questions,
                        std::vector<std::string>& faults) {
    // The text is parsed again with kCellsAsWritten so that each cell keeps its written text, to
    // compare with what the readers made of it.
    const CsvTable table = parseCsv(text, kCellsAsWritten);
    if (table.empty()) {
        faults.emplace_back("the questions file has no header row");
        return;
    }
    const ContentCsvHeader header(table.front());
    std::map<int, const Question*> byId;
    for (const Question& question : questions) {
        // The first question with a given id is the one rows are matched against; each later
        // question with that id only adds a fault.
        if (!byId.emplace(question.id, &question).second) {
            faults.push_back(questionLabel(question.id) + "the id is used twice");
        }
    }
    // Skips the header. Row numbers in faults count from 1 and include the header, so table[1] is
    // reported as row 2.
    for (std::size_t i = 1; i < table.size(); ++i) {
        const std::string idText = cellAsWritten(table[i], header, "ID");
        const auto id = wholeNumber(idText);
        // A row whose ID is not a whole number, or matches no read question, was dropped by the
        // reader.
        const auto found = id ? byId.find(*id) : byId.end();
        if (found == byId.end()) {
            faults.push_back("row " + std::to_string(i + 1) + " (ID \"" + idText +
                             "\") was not read as a question");
            continue;
        }
        const Question& question = *found->second;
        checkKeyNumbers(cellAsWritten(table[i], header, "CORRECTANSWERS"), question, faults);
        // Only answers the reader produced are compared, so a filled column that produced no
        // answer is not reported by this loop.
        for (const Answer& answer : question.answers) {
            const std::string written =
                cellAsWritten(table[i], header, "ANSWER" + std::to_string(answer.id));
            if (written != answer.text) {
                faults.push_back(questionLabel(question.id) + "answer " +
                                 std::to_string(answer.id) + " \"" + written + "\" reads as \"" +
                                 answer.text + "\"");
            }
        }
    }
}

// Rounds half up: a share of 0.125 gives 13, and 0.124 gives 12.
int percent(double share) {
    return static_cast<int>(share * 100.0 + 0.5);
}

// Writes each id after a space and always ends the line, so an empty list just ends the line after
// the colon.
void printIds(std::ostream& out, const std::vector<int>& ids) {
    for (const int id : ids) {
        out << ' ' << id;
    }
    out << '\n';
}

}  // namespace

// Gives 0 when no single-choice item is worded, so there is never a division by zero.
double BankFigures::keyLongestShare() const {
    return wordedSingleChoice.empty() ? 0.0
                                      : static_cast<double>(keyLongest.size()) /
                                            static_cast<double>(wordedSingleChoice.size());
}

double BankFigures::multipleKeyLongestShare() const {
    return wordedMultipleChoice.empty() ? 0.0
                                        : static_cast<double>(multipleKeyLongest.size()) /
                                              static_cast<double>(wordedMultipleChoice.size());
}

// The mean of each worded item's keys-over-options ratio: items with 1 key of 4 and 2 keys of 4
// give (0.25 + 0.5) / 2 = 0.375.
double BankFigures::multipleKeyLongestChance() const {
    return wordedMultipleChoice.empty()
               ? 0.0
               : multipleKeyLongestByChance / static_cast<double>(wordedMultipleChoice.size());
}

BankFigures bankFigures(const BankTexts& texts) {
    const LogCapture quiet;  // a row that the readers reject shows up among the faults instead
    const std::vector<QuestionCategory> categories = readCategoriesCsv(texts.categories);
    const std::vector<Explanation> explanations = readExplanationsCsv(texts.explanations);
    const std::vector<Question> questions = readQuestionsCsv(texts.questions);
    BankFigures figures;
    figures.questions = questions.size();
    figures.categories = categories.size();
    const std::set<int> explanationIds = idsOf(explanations);
    const std::set<int> categoryIds = idsOf(categories);
    // Cue and reference faults are added per read question, so they come before the row-by-row
    // faults that checkRowsAsWritten adds afterwards.
    for (const Question& question : questions) {
        measureCues(question, figures);
        checkReferences(question, explanationIds, categoryIds, figures.faults);
    }
    checkRowsAsWritten(texts.questions, questions, figures.faults);
    return figures;
}

// Prints each id list in the order bankFigures gathered it, and the key counts in ascending order,
// as std::map keeps them.
std::ostream& operator<<(std::ostream& out, const BankFigures& figures) {
    out << "Questions: " << figures.questions << " in " << figures.categories << " categories\n"
        << "Key is the longest option in " << figures.keyLongest.size() << " of "
        << figures.wordedSingleChoice.size() << " single-choice items with worded options ("
        << percent(figures.keyLongestShare()) << " %):";
    printIds(out, figures.keyLongest);
    out << "Longest option is a key in " << figures.multipleKeyLongest.size() << " of "
        << figures.wordedMultipleChoice.size() << " multiple-choice items with worded options ("
        << percent(figures.multipleKeyLongestShare()) << " %, chance "
        << percent(figures.multipleKeyLongestChance()) << " %):";
    printIds(out, figures.multipleKeyLongest);
    out << "Every key longer than every distractor in " << figures.keysLongerThanDistractors.size()
        << " multiple-choice items:";
    printIds(out, figures.keysLongerThanDistractors);
    out << "Key at least twice as long as every other option in " << figures.keyTwiceAsLong.size()
        << " items:";
    printIds(out, figures.keyTwiceAsLong);
    out << "Multiple-choice items by number of keys:";
    for (const auto& [keys, items] : figures.multipleChoiceByKeys) {
        // The singular label is used only for one key, so zero keys print as "0 keys".
        out << ' ' << keys << (keys == 1 ? " key: " : " keys: ") << items << ';';
    }
    out << "\nFaults: " << figures.faults.size() << '\n';
    for (const std::string& fault : figures.faults) {
        out << "  " << fault << '\n';
    }
    return out;
}

}  // namespace trainer::testing
