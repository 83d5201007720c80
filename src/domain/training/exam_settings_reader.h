#pragma once

// Reads a quiz's exam settings: from the optional override file "quiz_" + id + "-metadata.json"
// in the user's quizzes folder, else from the quiz's shipped metadata (encrypted, else plain).

#include <filesystem>

#include "domain/content/asset_folder.h"
#include "domain/content/encryption_utils.h"
#include "domain/training/exam_settings.h"

namespace trainer {

struct ExamSettingsSources {
    std::filesystem::path quizzesFolder;  // the documents folder, "data", "quizzes"
    AssetFolder assets;
    ContentKeyInputs contentKey;
};

// The override file when it exists and reads ("time_for_exam" and "questions_in_exam" must be
// JSON integers, each key 0 when absent); otherwise the shipped metadata, found through the
// shipped quiz list under the quiz's file stem. Shipped values that cannot be read keep those of
// `current`; a quiz without questions reads no shipped metadata. Never fails; every fallback is
// logged.
ExamSettings readExamSettings(int quizId, bool hasQuestions, const ExamSettingsSources& sources,
                              ExamSettings current);

}  // namespace trainer
