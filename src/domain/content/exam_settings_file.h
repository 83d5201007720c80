#pragma once

// The exam-settings file of a quiz: "quiz_" + id + "-metadata.json" in the user's quiz folder,
// written by the quiz settings editor. The statistics engine measures readiness against it and
// `QuizManager::build` applies it, so the start screen, the exam run and the readiness agree.

#include <filesystem>
#include <optional>

#include "domain/training/exam_settings.h"

namespace trainer {

std::filesystem::path examSettingsFile(const std::filesystem::path& quizFolder, int quizId);

// The file's three values ("time_for_exam" and "questions_in_exam" JSON integers,
// "percentage_to_pass_exam" a number; each 0 when absent); none when the file does not exist.
// Throws FileError when it cannot be read, UnparsableFile or JsonReadError when its content is
// not such an object.
std::optional<ExamSettings> readExamSettingsFile(const std::filesystem::path& quizFolder,
                                                 int quizId);

// Replaces the file in one step; the integers are written as JSON integers. Throws FileError.
void writeExamSettingsFile(const std::filesystem::path& quizFolder, int quizId,
                           const ExamSettings& settings);

}  // namespace trainer
