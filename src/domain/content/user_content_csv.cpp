#include "content/user_content_csv.h"

#include <set>

#include "content/quiz_content_log.h"
#include "support/csv.h"
#include "support/stored_enum.h"
#include "support/text_form.h"

namespace trainer {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// The columns ANSWER1 to ANSWER5 are always written.
constexpr int kFixedAnswerColumns = 5;

std::string truthText(bool value) {
    return value ? "true" : "false";
}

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
    return {numbers.begin(), numbers.end()};
}

// The ids of the correct answers in the order of the answers, joined by ",".
std::string correctAnswersText(const Question& question) {
    std::string text;
    for (const Answer& answer : question.answers) {
        if (answer.isCorrect) {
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
    return {};
}

std::vector<std::string> questionRow(const Question& question, const std::vector<int>& columns) {
    const std::string correct = correctAnswersText(question);
    logQuizContent("Processing question: " + std::to_string(question.id));
    logQuizContent("Question answers: " + valueText(question.answers));
    logQuizContent("Correct answers string: " + correct);

    std::vector<std::string> row{std::to_string(question.id),
                                 std::to_string(question.questionCategoryId),
                                 std::string(storedName(question.questionType)),
                                 std::string(storedName(question.difficulty)),
                                 question.text,
                                 question.parameters.value_or(""),
                                 std::to_string(question.explanationId),
                                 correct};
    for (int id : columns) {
        row.push_back(answerText(question, id));
    }
    row.push_back(std::to_string(question.score));
    row.push_back(truthText(question.mandatory));
    return row;
}

}  // namespace

std::string questionsCsvText(const std::vector<Question>& questions) {
    const std::vector<int> columns = answerColumns(questions);
    Rows rows{{"ID", "CATEGORY", "QUESTIONTYPE", "DIFFICULTY", "QUESTION", "PARAMETERS",
               "EXPLANATION", "CORRECTANSWERS"}};
    for (int id : columns) {
        rows.front().push_back("ANSWER" + std::to_string(id));
    }
    rows.front().insert(rows.front().end(), {"SCORE", "MANDATORY"});
    for (const Question& question : questions) {
        rows.push_back(questionRow(question, columns));
    }
    return writeCsv(rows);
}

std::string categoriesCsvText(const std::vector<QuestionCategory>& categories) {
    Rows rows{
        {"ID", "NAME", "NUMBER_OF_QUESTIONS_IN_EXAM", "SORTINDEX", "DESCRIPTION", "LOGO", "TYPE"}};
    for (const QuestionCategory& category : categories) {
        rows.push_back({std::to_string(category.id), category.name,
                        std::to_string(category.numberOfQuestionsInExam),
                        std::to_string(category.sortindex), category.description, category.logo,
                        category.type});
    }
    return writeCsv(rows);
}

std::string explanationsCsvText(const std::vector<Explanation>& explanations) {
    Rows rows{{"ID", "NAME", "EXPLANATION", "IMAGENAME", "REF", "IN_GLOSSAR"}};
    for (const Explanation& explanation : explanations) {
        rows.push_back({std::to_string(explanation.id), explanation.name, explanation.text,
                        explanation.imagename.value_or(""), explanation.ref,
                        truthText(explanation.inGlossar)});
    }
    return writeCsv(rows);
}

}  // namespace trainer
