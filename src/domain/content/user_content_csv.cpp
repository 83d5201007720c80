/*
 * Builds the three CSV texts of a quiz's user content as tables of cells, a header row then one
 * row per record, and hands them to writeCsv. For questions, answerColumns first checks every
 * question and gathers the answer ids, so the header and each row share one column list, and each
 * answer lands in the column of its id. Integers go in as integer cells and flags as the texts
 * true and false.
 */
#include "domain/content/user_content_csv.h"

#include <set>

#include "domain/content/quiz_content_log.h"
#include "domain/support/csv.h"
#include "domain/support/number_text.h"
#include "domain/support/stored_enum.h"
#include "domain/support/text_form.h"

namespace trainer {
namespace {

// Numbers go in as number cells, so that only texts are quoted for looking like a number.
CsvCell integerCell(int value) {
    return std::int64_t{value};
}

// The columns ANSWER1 to ANSWER5 are always written.
constexpr int kFixedAnswerColumns = 5;

std::string truthText(bool value) {
    return value ? "true" : "false";
}

// A repeated id would map two answers to one column, and answerText returns only the first, so the
// second would be lost.
void checkStorable(const Question& question) {
    std::set<int> ids;
    for (const Answer& answer : question.answers) {
        const std::string prefix =
            "Question " + std::to_string(question.id) + " cannot be stored: ";
        if (answer.id < 0) {
            throw UnstorableQuestion(prefix + "its answer id " + std::to_string(answer.id) +
                                     " is below 0");
        }
        if (!ids.insert(answer.id).second) {
            throw UnstorableQuestion(prefix + "two of its answers have the id " +
                                     std::to_string(answer.id));
        }
    }
}

// ANSWER1 to ANSWER5 and the column of every other answer id in use, ascending.
std::vector<int> answerColumns(const std::vector<Question>& questions) {
    std::set<int> numbers;
    for (int number = 1; number <= kFixedAnswerColumns; ++number) {
        numbers.insert(number);
    }
    for (const Question& question : questions) {
        checkStorable(question);
        for (const Answer& answer : question.answers) {
            numbers.insert(answer.id);
        }
    }
    // The set both removes repeats and sorts: answer ids 0, 3 and 7 give columns 0, 1, 2, 3, 4, 5,
    // 7.
    return {numbers.begin(), numbers.end()};
}

// The ids of the correct answers in the order of the answers, joined by ",".
std::string correctAnswersText(const Question& question) {
    std::string text;
    for (const Answer& answer : question.answers) {
        if (answer.isCorrect) {
            // Correct answers with ids 3 and then 1 give "3,1": the order follows the answers, not
            // the ids.
            text += (text.empty() ? "" : ",") + std::to_string(answer.id);
        }
    }
    return text;
}

std::string answerText(const Question& question, int id) {
    for (const Answer& answer : question.answers) {
        if (answer.id == id) {
            return answer.text;
        }
    }
    // An empty cell for a column whose id this question does not use.
    return {};
}

// A list of ids, not a text of the user's: one id is written as a number, so it stays unquoted.
CsvCell correctAnswersCell(const std::string& correct) {
    // For "4" the parse succeeds and an integer cell is returned; "1,3" does not parse as one
    // integer and is written as text.
    if (const auto id = parseDecimalInteger(correct)) {
        return *id;
    }
    return correct;
}

CsvRow questionRow(const Question& question, const std::vector<int>& columns) {
    const std::string correct = correctAnswersText(question);
    logQuizContent("Processing question: " + std::to_string(question.id));
    logQuizContent("Question answers: " + valueText(question.answers));
    logQuizContent("Correct answers string: " + correct);

    // The first eight cells follow the header's order; an absent parameters text is written as an
    // empty cell.
    CsvRow row{integerCell(question.id),
               integerCell(question.questionCategoryId),
               std::string(storedName(question.questionType)),
               std::string(storedName(question.difficulty)),
               question.text,
               question.parameters.value_or(""),
               integerCell(question.explanationId),
               correctAnswersCell(correct)};
    // The answer cells use the same column list as the header, so cells stay aligned even when a
    // question lacks some ids.
    for (int id : columns) {
        row.push_back(answerText(question, id));
    }
    // SCORE and MANDATORY come after the answer columns, matching the header's last two names.
    row.push_back(integerCell(question.score));
    row.push_back(truthText(question.mandatory));
    return row;
}

}  // namespace

std::string questionsCsvText(const std::vector<Question>& questions) {
    const std::vector<int> columns = answerColumns(questions);
    CsvRow header{"ID",       "CATEGORY",   "QUESTIONTYPE", "DIFFICULTY",
                  "QUESTION", "PARAMETERS", "EXPLANATION",  "CORRECTANSWERS"};
    for (int id : columns) {
        header.push_back("ANSWER" + std::to_string(id));
    }
    header.insert(header.end(), {"SCORE", "MANDATORY"});
    CsvTable rows{std::move(header)};
    for (const Question& question : questions) {
        rows.push_back(questionRow(question, columns));
    }
    return writeCsv(rows);
}

std::string categoriesCsvText(const std::vector<QuestionCategory>& categories) {
    CsvTable rows{
        {"ID", "NAME", "NUMBER_OF_QUESTIONS_IN_EXAM", "SORTINDEX", "DESCRIPTION", "LOGO", "TYPE"}};
    for (const QuestionCategory& category : categories) {
        // Category rows carry the seven columns in the header's order.
        rows.push_back(
            {integerCell(category.id), category.name, integerCell(category.numberOfQuestionsInExam),
             integerCell(category.sortindex), category.description, category.logo, category.type});
    }
    return writeCsv(rows);
}

std::string explanationsCsvText(const std::vector<Explanation>& explanations) {
    CsvTable rows{{"ID", "NAME", "EXPLANATION", "IMAGENAME", "REF", "IN_GLOSSAR"}};
    for (const Explanation& explanation : explanations) {
        rows.push_back({integerCell(explanation.id), explanation.name, explanation.text,
                        explanation.imagename.value_or(""), explanation.ref,
                        truthText(explanation.inGlossar)});
    }
    return writeCsv(rows);
}

}  // namespace trainer
