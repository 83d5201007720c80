#pragma once

// Turns one data row of an import file into a question, with the category and explanation that
// the row creates. The ids it takes from the counters stay used up, whatever becomes of the row.

#include <optional>
#include <stdexcept>
#include <vector>

#include "domain/authoring/id_counter.h"
#include "domain/content/content_csv.h"
#include "domain/content/explanation.h"
#include "domain/content/question.h"
#include "domain/content/question_category.h"
#include "domain/content/quiz.h"
#include "domain/support/csv.h"

namespace trainer {

// A row that the import turns down; the text ends its error line.
class RowRejected : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct ImportCounters {
    IdCounter questions;
    IdCounter categories;
    IdCounter explanations;
};

// What an accepted row brings.
struct ImportedRow {
    Question question;
    std::optional<QuestionCategory> newCategory;
    std::optional<Explanation> newExplanation;
};

class ImportRowReader {
public:
    ImportRowReader(const ContentCsvHeader& header, const Quiz& quiz, ImportCounters& counters)
        : m_header(header), m_quiz(quiz), m_counters(counters) {}

    // created: the categories of the rows accepted so far. Throws RowRejected for a
    // CORRECTANSWERS cell that names no filled answer column, and another error, whose text
    // says what went wrong, for a row without a cell that it needs or when no id is left.
    ImportedRow read(const CsvRow& row, const std::vector<QuestionCategory>& created) const;

private:
    int questionId(const CsvRow& row) const;
    int categoryId(const CsvRow& row, const std::vector<QuestionCategory>& created,
                   std::optional<QuestionCategory>& newCategory) const;
    int explanationId(const CsvRow& row, int questionId,
                      std::optional<Explanation>& newExplanation) const;
    std::optional<int> optionalInteger(const CsvRow& row, std::string_view name) const;
    int correctAnswer(const CsvRow& row) const;
    std::vector<Answer> answers(const CsvRow& row, int correct) const;

    const ContentCsvHeader& m_header;
    const Quiz& m_quiz;
    ImportCounters& m_counters;
};

}  // namespace trainer
