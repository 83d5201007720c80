#pragma once

// The files of a quiz's statistics in the results folder: "quiz_" + id followed by
// "_questions.json" (read and written), "_categories.json" and "_quiz.json" (written only), and
// the sessions file "_sessions.json" that the statistics can be rebuilt from.

#include <filesystem>
#include <optional>
#include <string>

#include "domain/support/json_file.h"
#include "domain/training/statistic_map.h"

namespace trainer {

class StatisticFiles {
public:
    StatisticFiles(std::filesystem::path resultsFolder, int quizId);

    const std::filesystem::path& resultsFolder() const { return m_folder; }
    // The folder joined with "quiz_" + id; each file name is this followed by its suffix.
    std::filesystem::path prefix() const;
    std::filesystem::path questionsFile() const { return withSuffix("_questions.json"); }
    std::filesystem::path categoriesFile() const { return withSuffix("_categories.json"); }
    std::filesystem::path overallFile() const { return withSuffix("_quiz.json"); }
    std::filesystem::path sessionsFile() const { return withSuffix("_sessions.json"); }

    // Reads the question statistics into `into`, element by element (a later element of the same
    // question replaces the earlier one in its place), so what was read before a failure stays.
    // A file that does not parse is moved aside (readStoredJsonFile). Returns why nothing or not
    // everything was read (the file is missing or was moved aside); none when all of it was.
    // Throws FileError when the file cannot be read or moved aside.
    std::optional<std::string> readQuestionStatistics(StatisticMap& into,
                                                      const StoredFileOwner& owner) const;

    // Creates the results folder when it is missing; true when it did.
    bool ensureFolder() const;

private:
    std::filesystem::path withSuffix(const char* suffix) const;

    std::filesystem::path m_folder;
    int m_quizId;
};

}  // namespace trainer
