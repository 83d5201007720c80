#pragma once

// Turns one data row of an import file into a question, with the category and explanation that
// the row creates. The ids it takes from the counters stay used up, whatever becomes of the row.

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "domain/content/content_csv.h"
#include "domain/content/explanation.h"
#include "domain/content/id_counter.h"
#include "domain/content/question.h"
#include "domain/content/question_category.h"
#include "domain/content/quiz.h"
#include "domain/support/csv.h"

namespace trainer {

// A row that the import turns down; the reason ends its error line. A value, not an exception:
// a file may turn down every one of its rows.
struct RowRejection {
    std::string reason;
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

    // created: the categories of the rows accepted so far. A rejection for a CORRECTANSWERS
    // cell that names no filled answer column; throws an error, whose text says what went
    // wrong, for a row without a cell that it needs or when no id is left.
    std::variant<ImportedRow, RowRejection> read(
        const CsvRow& row, const std::vector<QuestionCategory>& created) const;

private:
    int questionId(const CsvRow& row) const;
    int categoryId(const CsvRow& row, const std::vector<QuestionCategory>& created,
                   std::optional<QuestionCategory>& newCategory) const;
    int explanationId(const CsvRow& row, int questionId,
                      std::optional<Explanation>& newExplanation) const;
    std::optional<int> optionalInteger(const CsvRow& row, std::string_view name) const;
    // The number of a filled answer column; none when the cell names no such column.
    std::optional<int> correctAnswer(const CsvRow& row) const;
    std::vector<Answer> answers(const CsvRow& row, int correct) const;

    const ContentCsvHeader& m_header;
    const Quiz& m_quiz;
    ImportCounters& m_counters;
};

}  // namespace trainer
