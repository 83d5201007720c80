/*
 * Hands a picked file's bytes to the simple-format import and turns any std::exception it throws
 * into a failure result. The requested format is ignored.
 */
#include "domain/authoring/question_import_service.h"

#include <exception>
#include <string>

#include "domain/authoring/simple_format_import.h"

namespace trainer {

ImportResult QuestionImportService::importQuestions(const PickedFile& file, QuizImportFormat,
                                                    const Quiz& quiz) {
    // Failure results the import builds itself return normally; only thrown errors reach the
    // catch.
    try {
        return importSimpleFormat(file.bytes, quiz);
    } catch (const std::exception& error) {
        return failedImport("Failed to process file", "Error: " + std::string(error.what()));
    }
}

}  // namespace trainer
