// The question import: on any file it reports instead of throwing, what it imports is
// consistent (unique ids, one correct answer, categories and explanations that exist), and the
// user-content files written of it read back as the same questions, categories and explanations.
// It reads files as spreadsheets write them: semicolons as commas where the header row says so,
// rows ending in CR alone as rows, and a file that is not UTF-8 as Windows-1252.

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "domain/authoring/import_file_check.h"
#include "domain/authoring/question_import_service.h"
#include "domain/content/categories_csv.h"
#include "domain/content/explanations_csv.h"
#include "domain/content/questions_csv.h"
#include "domain/content/user_content.h"
#include "domain/content/user_content_csv.h"
#include "domain/support/utf8.h"
#include "tests/fuzz/fuzz_checks.h"
#include "tests/fuzz/property.h"

namespace trainer::fuzz {
namespace {

// The quiz imported into: shipped ids and one category name that rows may reuse.
const Quiz& targetQuiz() {
    static const Quiz quiz = [] {
        Quiz q;
        q.id = 8;
        q.name = "Net Basics";
        q.language = "en";
        q.categories = {{.id = 1, .name = "Routing", .type = "shipped"}};
        q.explanations = {{.id = 1, .name = "Hops", .text = "Each router is one hop."}};
        q.questions = {{.id = 1, .questionCategoryId = 1, .text = "What is a hop?", .score = 1},
                       {.id = 10002, .questionCategoryId = 1, .text = "Own question", .score = 1}};
        return q;
    }();
    return quiz;
}

template <typename Records>
std::set<int> idsOf(const Records& records) {
    std::set<int> ids;
    for (const auto& record : records) {
        ids.insert(record.id);
    }
    return ids;
}

void requireQuestion(const Question& question, const ImportResult& result) {
    require(question.parameters == "author:user", "an imported question is the user's own");
    require(utf8::isValid(question.text), "the question text is UTF-8");
    const auto correct = std::ranges::count_if(question.answers, &Answer::isCorrect);
    require(correct == 1, "an imported question has one correct answer");
    std::set<int> answerIds;
    for (const Answer& answer : question.answers) {
        require(answer.id >= 1 && answer.id <= 5 && answerIds.insert(answer.id).second,
                "answers are the columns ANSWER1 to ANSWER5, once each");
        require(!answer.text.empty() && utf8::trimWhiteSpace(answer.text) == answer.text &&
                    utf8::isValid(answer.text),
                "an answer is trimmed UTF-8 text");
    }
    const Quiz& quiz = targetQuiz();
    require(idsOf(quiz.categories).contains(question.questionCategoryId) ||
                idsOf(result.categories).contains(question.questionCategoryId),
            "a question's category exists");
    require(
        question.explanationId == 0 || idsOf(result.explanations).contains(question.explanationId),
        "a question's explanation is imported with it");
}

template <typename Record>
void requireNewIds(const std::vector<Record>& created, const ContentList<Record>& existing,
                   std::string_view what) {
    const std::set<int> ids = idsOf(created);
    require(ids.size() == created.size(), std::string(what) + " get unique ids");
    for (const int id : ids) {
        require(isUserContentId(id) && !idsOf(existing).contains(id),
                std::string(what) + " get new ids of the user's range");
    }
}

// What the user-content files store of the import reads back as imported.
void requireStoredAsImported(const ImportResult& result) {
    const std::string questions = questionsCsvText(result.questions);
    require(readQuestionsCsv(questions) == result.questions,
            "imported questions are stored as imported", questions);
    const std::string categories = categoriesCsvText(result.categories);
    require(readCategoriesCsv(categories) == result.categories,
            "new categories are stored as imported", categories);
    const std::string explanations = explanationsCsvText(result.explanations);
    require(readExplanationsCsv(explanations) == result.explanations,
            "new explanations are stored as imported", explanations);
}

ImportResult imported(std::string_view input) {
    return QuestionImportService::importQuestions({"fuzz-simple.csv", std::string(input)},
                                                  QuizImportFormat::simple, targetQuiz());
}

// The texts of the result with every "," and ";" exchanged: what a file of exchanged separators
// brings.
std::string exchanged(std::string text) {
    for (char& c : text) {
        c = c == ',' ? ';' : c == ';' ? ',' : c;
    }
    return text;
}

ImportResult withExchangedTexts(ImportResult result) {
    for (Question& question : result.questions) {
        question.text = exchanged(question.text);
        for (Answer& answer : question.answers) {
            answer.text = exchanged(answer.text);
        }
    }
    for (QuestionCategory& category : result.categories) {
        category.name = exchanged(category.name);
    }
    for (Explanation& explanation : result.explanations) {
        explanation.name = exchanged(explanation.name);
        explanation.text = exchanged(explanation.text);
        explanation.ref = exchanged(explanation.ref);
    }
    return result;
}

bool importsAlike(const ImportResult& a, const ImportResult& b) {
    return a.success == b.success && a.message == b.message && a.questions == b.questions &&
           a.categories == b.categories && a.explanations == b.explanations &&
           a.errors.size() == b.errors.size();
}

// A file read at semicolons imports as the same file at commas: exchanging the two characters
// throughout, where that makes the header hold its columns at semicolons instead of commas,
// exchanges them in the imported texts and changes nothing else.
void requireSemicolonsReadAsCommas(std::string_view input, const ImportResult& result) {
    const std::string swapped = exchanged(std::string(input));
    if (importSeparatorOf(input) != ',' || importSeparatorOf(swapped) != ';') {
        return;
    }
    require(importsAlike(withExchangedTexts(imported(swapped)), result),
            "a file at semicolons imports as the same file at commas", swapped);
}

// Rows end alike in LF and in CR alone: a file without quotes and CRs imports the same with
// each LF a CR.
void requireCrAloneEndsRowsAsLfDoes(std::string_view input, const ImportResult& result) {
    if (input.find_first_of("\"\r") != std::string_view::npos) {
        return;
    }
    std::string crRows(input);
    std::ranges::replace(crRows, '\n', '\r');
    const ImportResult crResult = imported(crRows);
    require(importsAlike(crResult, result) && crResult.details == result.details,
            "rows ending in CR alone import as rows ending in LF", crRows);
}

// A file that is not UTF-8 is Windows-1252: of the C1 control characters only those of the five
// bytes that it leaves undefined can come of it.
void requireNoC1ButUndefinedBytes(std::string_view input, const ImportResult& result) {
    if (utf8::isValid(input)) {
        return;
    }
    const auto requireText = [](const std::string& text) {
        for (std::size_t at = text.find('\xC2'); at != std::string::npos;
             at = text.find('\xC2', at + 1)) {
            const auto next = at + 1 < text.size() ? static_cast<unsigned char>(text[at + 1]) : 0;
            const bool c1 = next >= 0x80 && next <= 0x9F;
            const bool undefined =
                next == 0x81 || next == 0x8D || next == 0x8F || next == 0x90 || next == 0x9D;
            require(!c1 || undefined, "Windows-1252 bytes give their characters, not C1 controls",
                    text);
        }
    };
    for (const Question& question : result.questions) {
        requireText(question.text);
        std::ranges::for_each(question.answers, requireText, &Answer::text);
    }
    std::ranges::for_each(result.categories, requireText, &QuestionCategory::name);
    std::ranges::for_each(result.explanations, requireText, &Explanation::text);
}

}  // namespace

void checkQuestionImport(std::string_view input) {
    const Quiz& quiz = targetQuiz();
    const ImportResult result = imported(input);
    requireSemicolonsReadAsCommas(input, result);
    requireCrAloneEndsRowsAsLfDoes(input, result);
    requireNoC1ButUndefinedBytes(input, result);
    require(result.message != "Failed to process file",
            "only the rows fail, never the whole import: " +
                (result.details.empty() ? std::string() : result.details.front()));
    require(result.success == !result.questions.empty(), "success means questions");
    if (result.questions.empty() && result.categories.empty() && result.explanations.empty()) {
        return;
    }
    require(idsOf(result.questions).size() == result.questions.size(), "question ids are unique");
    require(
        result.details.size() >= 2 &&
            result.details[1] == "Questions imported: " + std::to_string(result.questions.size()),
        "the report counts the questions");
    for (const Question& question : result.questions) {
        requireQuestion(question, result);
    }
    requireNewIds(result.categories, quiz.categories, "categories");
    requireNewIds(result.explanations, quiz.explanations, "explanations");
    requireStoredAsImported(result);
}

}  // namespace trainer::fuzz
