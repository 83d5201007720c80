/*
 * Builds one imported question from a CSV row through the header's column lookups. read fills the
 * question's fields in a fixed order, taking ids from the shared counters. Categories and
 * explanations the row creates come back beside the question, so the caller must add them to
 * `created` before reading the next row.
 */
#include "domain/authoring/import_row_reader.h"

#include <algorithm>
#include <string>

#include "domain/authoring/import_cells.h"
#include "domain/authoring/question_type_forms.h"
#include "domain/support/utf8.h"

namespace trainer {
namespace {

constexpr int kAnswerColumns = 5;

std::string answerColumn(int number) {
    return "ANSWER" + std::to_string(number);
}

// 1 is the easiest, 5 the hardest; anything else is the middle.
QuestionDifficulty difficultyOf(std::optional<int> number) {
    // A missing DIFFICULTY column or a cell that is not an integer arrives as none and is treated
    // as 3.
    switch (number.value_or(3)) {
        case 1:
            return QuestionDifficulty::VERY_EASY;
        case 2:
            return QuestionDifficulty::EASY;
        case 4:
            return QuestionDifficulty::HARD;
        case 5:
            return QuestionDifficulty::VERY_HARD;
        default:
            return QuestionDifficulty::MODERATE;
    }
}

// The first category of the name; none when there is none.
template <typename Categories>
const QuestionCategory* named(const Categories& categories, const std::string& name) {
    // Names are compared exactly after trimming, so a different letter case makes a new category.
    const auto found = std::ranges::find(categories, name, &QuestionCategory::name);
    return found == std::ranges::end(categories) ? nullptr : &*found;
}

}  // namespace

std::variant<ImportedRow, RowRejection> ImportRowReader::read(
    const CsvRow& row, const std::vector<QuestionCategory>& created) const {
    ImportedRow imported;
    Question& question = imported.question;
    // The three ids are taken before the correct answer is checked, so a row rejected below has
    // already used up its question id and any category or explanation id.
    question.id = questionId(row);
    question.questionCategoryId = categoryId(row, created, imported.newCategory);
    question.explanationId = explanationId(row, question.id, imported.newExplanation);
    // A missing SCORE column, or a cell that is not an integer, gives a score of 1.
    question.score = optionalInteger(row, "SCORE").value_or(1);
    question.difficulty = difficultyOf(optionalInteger(row, "DIFFICULTY"));
    const std::optional<int> correct = correctAnswer(row);
    if (!correct) {
        return RowRejection{"Invalid correct answer index"};
    }
    question.answers = answers(row, *correct);
    question.questionType = parseQuestionType(requiredText(row, m_header, "QUESTIONTYPE"));
    question.text = trimmedCell(row, m_header, "QUESTION");
    question.parameters = "author:user";
    question.mandatory = false;
    return imported;
}

int ImportRowReader::questionId(const CsvRow& row) const {
    // An ID cell holding an integer is used as written. A missing column, or a cell that is not an
    // integer, takes the next counter id instead.
    if (const auto id = optionalInteger(row, "ID")) {
        return *id;
    }
    return m_counters.questions.take();
}

int ImportRowReader::categoryId(const CsvRow& row, const std::vector<QuestionCategory>& created,
                                std::optional<QuestionCategory>& newCategory) const {
    const std::string name = trimmedCell(row, m_header, "CATEGORY");
    // The quiz's own categories are searched before those created earlier in this import, and the
    // first match wins.
    for (const QuestionCategory* known : {named(m_quiz.categories, name), named(created, name)}) {
        if (known != nullptr) {
            return known->id;
        }
    }
    // The new category sorts after every existing and created one. For example, 4 quiz categories
    // and 2 created give a sortindex of 6.
    newCategory = QuestionCategory{
        .id = m_counters.categories.take(),
        .name = name,
        .type = "imported",
        .numberOfQuestionsInExam = 0,
        .sortindex = static_cast<int>(m_quiz.categories.size() + created.size()),
        .description = "",
        .logo = "",
    };
    return newCategory->id;
}

int ImportRowReader::explanationId(const CsvRow& row, int questionId,
                                   std::optional<Explanation>& newExplanation) const {
    // Without the column there is no explanation and no counter id is taken. An empty cell
    // likewise takes none.
    if (!m_header.find("EXPLANATION")) {
        return 0;
    }
    std::string text = trimmedCell(row, m_header, "EXPLANATION");
    if (text.empty()) {
        return 0;
    }
    // Named after the ID cell as written; a file without that column names the id it was given.
    const std::string idText =
        m_header.find("ID") ? requiredText(row, m_header, "ID") : std::to_string(questionId);
    std::string ref = m_header.find("REF") ? requiredText(row, m_header, "REF") : std::string();
    newExplanation = Explanation{
        .id = m_counters.explanations.take(),
        .name = "Explanation for Question " + idText,
        .text = std::move(text),
        .ref = std::move(ref),
        .imagename = std::nullopt,
        .inGlossar = false,
    };
    return newExplanation->id;
}

std::optional<int> ImportRowReader::optionalInteger(const CsvRow& row,
                                                    std::string_view name) const {
    if (!m_header.find(name)) {
        return std::nullopt;
    }
    // When the column exists but the row is too short, trimmedCell throws rather than returning
    // none.
    return importInteger(trimmedCell(row, m_header, name));
}

// The number of a filled answer column, so that the question can be answered right.
std::optional<int> ImportRowReader::correctAnswer(const CsvRow& row) const {
    // The number must lie in 1..5, its ANSWER column must be found in the row, and that cell must
    // hold text. For example, CORRECTANSWERS "3" with ANSWER3 blank rejects the row.
    const auto number = importInteger(trimmedCell(row, m_header, "CORRECTANSWERS"));
    const CsvCell* cell = number && *number >= 1 && *number <= kAnswerColumns
                              ? findCell(row, m_header, answerColumn(*number))
                              : nullptr;
    if (!cell || utf8::trimWhiteSpace(csvCellText(*cell)).empty()) {
        return std::nullopt;
    }
    return number;
}

std::vector<Answer> ImportRowReader::answers(const CsvRow& row, int correct) const {
    std::vector<Answer> answers;
    for (int number = 1; number <= kAnswerColumns; ++number) {
        const std::string column = answerColumn(number);
        // Answer columns the header lacks are skipped, as are empty cells.
        if (!m_header.find(column)) {
            continue;
        }
        std::string text = trimmedCell(row, m_header, column);
        if (!text.empty()) {
            // Answers keep their column number. If ANSWER1 and ANSWER3 are filled, they get 1 and
            // 3, and the correct flag compares against the same number.
            answers.push_back({number, number == correct, std::move(text), 0});
        }
    }
    return answers;
}

}  // namespace trainer
