#include "domain/authoring/simple_format_import.h"

#include <algorithm>
#include <optional>
#include <set>
#include <unordered_set>
#include <vector>

#include "domain/authoring/import_cells.h"
#include "domain/authoring/import_file_check.h"
#include "domain/authoring/import_row_reader.h"
#include "domain/content/content_csv.h"
#include "domain/content/id_counter.h"
#include "domain/support/csv.h"

namespace trainer {
namespace {

std::string joined(const std::vector<std::string>& parts) {
    std::string text;
    for (const std::string& part : parts) {
        text += (text.empty() ? "" : ", ") + part;
    }
    return text;
}

// What a first reading of the file tells before a row is imported: its header, whether a row
// holds data, and the ids that rows name in their ID cells, which no row without one may be
// given. The rows are read one by one and never held as a whole table.
struct FileSurvey {
    std::optional<ContentCsvHeader> header;
    bool hasData = false;
    std::set<int> namedIds;
};

FileSurvey surveyOf(std::string_view bytes, const CsvDialect& dialect) {
    FileSurvey survey;
    forEachCsvRow(bytes, dialect, [&survey](CsvRow& row) {
        if (!survey.header) {
            survey.header.emplace(trimmedRow(row));
            return;
        }
        if (isBlankRow(row)) {
            return;
        }
        survey.hasData = true;
        if (!findCell(row, *survey.header, "ID")) {
            return;
        }
        if (const auto id = importInteger(trimmedCell(row, *survey.header, "ID"))) {
            survey.namedIds.insert(*id);
        }
    });
    return survey;
}

// Of several questions with one id only the last stays, so that ids are unique.
std::vector<Question> lastOfEachId(std::vector<Question> questions) {
    std::vector<Question> kept;
    std::unordered_set<int> seen;
    for (auto question = questions.rbegin(); question != questions.rend(); ++question) {
        if (seen.insert(question->id).second) {
            kept.push_back(std::move(*question));
        }
    }
    std::reverse(kept.begin(), kept.end());
    return kept;
}

std::unordered_set<int> questionIds(const Quiz& quiz) {
    std::unordered_set<int> ids;
    for (const Question& question : quiz.questions) {
        ids.insert(question.id);
    }
    return ids;
}

// The data rows of one file, read in file order into one result.
class RowsImport {
public:
    RowsImport(const FileSurvey& survey, const Quiz& quiz)
        : m_quizIds(questionIds(quiz)),
          m_counters{IdCounter(highestId(quiz.questions), survey.namedIds),
                     IdCounter(highestCategoryId(quiz)), IdCounter(highestExplanationId(quiz))},
          m_reader(*survey.header, quiz, m_counters) {}

    ImportResult run(std::string_view bytes, const CsvDialect& dialect) {
        std::size_t processed = 0;
        // Row numbers count every row after the header, so that a number finds its row in the
        // file; blank rows are passed over without a word.
        std::size_t next = 0;
        forEachCsvRow(bytes, dialect, [&](CsvRow& row) {
            const std::size_t number = next++;
            if (number > 0 && !isBlankRow(row)) {
                ++processed;
                importRow(row, number);
            }
        });
        return finish(processed);
    }

private:
    void importRow(const CsvRow& row, std::size_t number) {
        try {
            std::variant<ImportedRow, RowRejection> read = m_reader.read(row, m_result.categories);
            if (auto* rejection = std::get_if<RowRejection>(&read)) {
                reject(number, rejection->reason);
            } else {
                accept(std::get<ImportedRow>(std::move(read)));
            }
        } catch (const std::exception& error) {
            reject(number, error.what());
        }
    }

    void reject(std::size_t number, std::string_view reason) {
        m_result.errors.push_back("Row " + std::to_string(number) + ": " + std::string(reason));
    }

    void accept(ImportedRow row) {
        if (m_quizIds.contains(row.question.id)) {
            m_replacedIds.insert(row.question.id);
        }
        if (row.newCategory) {
            m_result.categories.push_back(std::move(*row.newCategory));
        }
        if (row.newExplanation) {
            m_result.explanations.push_back(std::move(*row.newExplanation));
        }
        m_result.questions.push_back(std::move(row.question));
    }

    ImportResult finish(std::size_t processed) {
        m_result.questions = lastOfEachId(std::move(m_result.questions));
        m_result.details = {"Total rows processed: " + std::to_string(processed),
                            "Questions imported: " + std::to_string(m_result.questions.size())};
        if (!m_replacedIds.empty()) {
            m_result.details.push_back("Questions replaced: " +
                                       std::to_string(m_replacedIds.size()));
        }
        if (!m_result.categories.empty()) {
            std::vector<std::string> names;
            for (const QuestionCategory& category : m_result.categories) {
                names.push_back(category.name);
            }
            m_result.details.push_back("New categories created: " + joined(names));
        }
        m_result.success = !m_result.questions.empty();
        m_result.message =
            m_result.errors.empty() ? "Import successful" : "Import completed with errors";
        return std::move(m_result);
    }

    const std::unordered_set<int> m_quizIds;
    ImportCounters m_counters;
    ImportRowReader m_reader;
    std::set<int> m_replacedIds;
    ImportResult m_result;
};

}  // namespace

ImportResult importSimpleFormat(std::string_view bytes, const Quiz& quiz) {
    CsvDialect dialect = kQuestionImportCsv;
    dialect.separator = importSeparatorOf(bytes);
    if (dialect.separator == kTabSeparator) {
        return failedImport("Tab-separated file",
                            "The cells of the file are separated by tabs; the import reads cells "
                            "separated by commas or semicolons");
    }
    const FileSurvey survey = surveyOf(bytes, dialect);
    // A file of a header and blank rows holds no data either.
    if (!survey.hasData) {
        return failedImport("Empty CSV file", "The file contains no data");
    }
    if (const std::vector<std::string> missing = missingColumns(*survey.header); !missing.empty()) {
        return failedImport("Missing required columns",
                            "The following columns are missing: " + joined(missing));
    }
    return RowsImport(survey, quiz).run(bytes, dialect);
}

ImportResult failedImport(std::string title, std::string detail) {
    ImportResult result;
    result.success = false;
    result.message = std::move(title);
    result.details = {std::move(detail)};
    return result;
}

}  // namespace trainer
