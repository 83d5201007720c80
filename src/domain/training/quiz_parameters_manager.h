#pragma once

// Stores the training parameters of each quiz in one JSON file, "quiz_" + id + ".json" in the
// "quiz_parameters" folder of the results folder; gives the default set where none can be read.

#include <filesystem>
#include <memory>

#include "domain/support/clock.h"
#include "domain/training/quiz_parameters.h"

namespace trainer {

class QuizParametersManager {
public:
    // The clock names a stored file that cannot be read when it is moved aside.
    QuizParametersManager(std::filesystem::path resultsFolder,
                          std::shared_ptr<const WallClock> clock);

    // The set of a quiz without a readable file: three stop conditions, all four allow flags on,
    // no limit on answer attempts. Unlisted keys take the per-key defaults, no exam date.
    static QuizParameters defaultParameters();

    // The stored set, or the default set when the file is missing or cannot be read. Never fails.
    QuizParameters loadParameters(int quizId) const;
    // Replaces the file in one step, never while another save runs (lockQuizData). A stored file
    // that does not parse is moved aside first.
    // Throws the underlying error; the old file then stays and no temporary file is left.
    void saveParameters(int quizId, const QuizParameters& parameters) const;

    std::filesystem::path parametersFile(int quizId) const;

private:
    void ensureFolder() const;
    void moveAsideIfUnreadable(int quizId) const;

    std::filesystem::path m_folder;
    std::shared_ptr<const WallClock> m_clock;
};

}  // namespace trainer
