#pragma once

// Turns a CSV file that the user picked into new questions for one quiz, with the categories and
// explanations they need, and reports the outcome. Reads and writes no file: the caller shows
// the report and hands the result to QuizManager::saveQuiz once the user confirms.

#include "domain/authoring/picked_file.h"
#include "domain/content/import_result.h"
#include "domain/content/quiz.h"
#include "domain/content/quiz_import_format.h"

namespace trainer {

class QuestionImportService {
public:
    // The file read in the simple format, whatever the format given (it is the only one). The
    // quiz is read for its ids and category names, never changed. Never throws: a file that
    // cannot be read at all gives a failure result ("Empty CSV file", "Tab-separated file",
    // "Missing required columns" or "Failed to process file") with one line of detail.
    static ImportResult importQuestions(const PickedFile& file, QuizImportFormat format,
                                        const Quiz& quiz);
};

}  // namespace trainer
