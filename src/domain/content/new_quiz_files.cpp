/*
 * Creates the starting files of a new user quiz: three CSV files holding only their headers and a
 * JSON metadata file built from the list entry.
 */
#include "domain/content/new_quiz_files.h"

#include <stdexcept>

#include "domain/content/quiz_content_files.h"
#include "domain/content/user_content_csv.h"
#include "domain/support/atomic_writer.h"
#include "domain/support/json_file.h"

namespace trainer {
namespace {

Json newQuizMetadata(const QuizListItem& entry) {
    // Only id, name and language come from the entry; every other field starts at 0 or false.
    return Json{{"id", entry.id},           {"name", entry.quizname},
                {"quiz_category_id", 0},    {"language", entry.language},
                {"can_be_exported", false}, {"percentage_to_pass_exam", 0.0},
                {"time_for_exam", 0},       {"enumerator_id", 0},
                {"questions_in_exam", 0}};
}

}  // namespace

void writeNewQuizFiles(const std::filesystem::path& folder, const std::string& stem,
                       const QuizListItem& entry) {
    const auto files = contentFiles(folder, stem);
    for (const std::filesystem::path& file : files) {
        std::error_code ignored;
        // symlink_status counts a link as present even when it points nowhere, so no write goes
        // through an existing link.
        if (std::filesystem::exists(std::filesystem::symlink_status(file, ignored))) {
            throw std::invalid_argument("The files of the quiz \"" + stem + "\" already exist");
        }
    }
    // The metadata goes last, after the three content files.
    const auto& [categories, explanations, questions, metadata] = files;
    writeFileAtomically(categories, categoriesCsvText({}));
    writeFileAtomically(explanations, explanationsCsvText({}));
    writeFileAtomically(questions, questionsCsvText({}));
    writeJsonFile(metadata, newQuizMetadata(entry));
}

}  // namespace trainer
