#pragma once

// The folders below the user's documents folder in which the program keeps its data.

#include <filesystem>

namespace trainer {

// The quiz list and the user's own quiz files.
inline std::filesystem::path quizDataFolder(const std::filesystem::path& documentsFolder) {
    return documentsFolder / "data" / "quizzes";
}

// Sessions, leaderboards, achievements, statistics and training parameters.
inline std::filesystem::path resultsFolder(const std::filesystem::path& documentsFolder) {
    return documentsFolder / "data" / "results";
}

}  // namespace trainer
