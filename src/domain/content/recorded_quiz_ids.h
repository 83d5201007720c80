#pragma once

// The quiz ids that the training records already use, so that a new quiz never takes over the
// sessions, statistics or achievements of a quiz that once had its id.

#include <filesystem>

namespace trainer {

// The largest id of a file anywhere below the results folder whose name starts with "quiz_", the
// id's decimal digits and then anything but a digit ("quiz_8_sessions.json", "quiz_8.json");
// 0 when there is none or the folder does not exist. Throws FileError when the folder cannot be
// searched.
int highestRecordedQuizId(const std::filesystem::path& resultsFolder);

}  // namespace trainer
