/*
 * Recounts the user-authored questions for each quiz list entry from that quiz's stored questions
 * CSV and updates the entries whose count changed. A missing file, or one holding only a header,
 * leaves the count as it is. A read or parse failure is logged for that entry and the loop goes on
 * to the next.
 */
#include "domain/authoring/user_question_count.h"

#include <exception>
#include <optional>
#include <stdexcept>
#include <string>

#include "domain/content/quiz_content_files.h"
#include "domain/content/quiz_manager.h"
#include "domain/support/csv.h"
#include "domain/support/file_reader.h"
#include "domain/support/log.h"

namespace trainer {
namespace {

constexpr std::size_t kParametersColumn = 5;

// The count of the stored file; none when there is no file or no row after its header.
std::optional<int> storedUserQuestions(const std::filesystem::path& file) {
    std::error_code ignored;
    if (!std::filesystem::exists(file, ignored)) {
        return std::nullopt;
    }
    const CsvTable rows = parseCsv(readFileBytes(file), kContentCsv);
    // Fewer than two rows means an empty file or a header alone; returning none keeps the entry's
    // count instead of setting it to zero.
    if (rows.size() < 2) {
        return std::nullopt;
    }
    int count = 0;
    for (std::size_t i = 1; i < rows.size(); ++i) {
        if (rows[i].size() <= kParametersColumn) {
            // The row number in the message is the loop index, counting from 1 for the first row
            // after the header.
            throw std::runtime_error("Row " + std::to_string(i) + " has fewer than six cells");
        }
        if (csvCellText(rows[i][kParametersColumn]).find("author:user") != std::string::npos) {
            ++count;
        }
    }
    return count;
}

}  // namespace

bool recountUserQuestions(std::vector<QuizListItem>& list,
                          const std::filesystem::path& quizFolder) {
    bool changed = false;
    for (QuizListItem& entry : list) {
        try {
            const std::optional<int> count = storedUserQuestions(
                contentFile(quizFolder, QuizManager::fileStem(entry), kQuestionsSuffix));
            // An absent count never overwrites, so only a real difference marks the list as
            // changed.
            if (count && *count != entry.numberOfUserQuestions) {
                entry.numberOfUserQuestions = *count;
                changed = true;
            }
        } catch (const std::exception& error) {
            log::debug("QuizSelectionScreen", "Error reading questions for quiz " +
                                                  std::to_string(entry.id) + ": " + error.what());
        }
    }
    return changed;
}

}  // namespace trainer
