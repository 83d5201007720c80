#pragma once

// One load of a shipped quiz as the program does it: QuizManager.build of its list entry, with
// an empty documents folder and an empty shipped-quiz cache.

#include <filesystem>
#include <string>

#include "domain/content/quiz.h"
#include "domain/support/scratch_folder.h"

namespace trainer::bench {

class QuizLoad {
public:
    QuizLoad(std::filesystem::path assetsRoot, std::string stem);

    // Empties the shipped-quiz cache, so that the next run reads the quiz afresh.
    static void forget();
    // Builds the quiz.
    Quiz run() const;

private:
    std::filesystem::path m_assetsRoot;
    std::string m_stem;
    ScratchFolder m_documents;
};

}  // namespace trainer::bench
