#pragma once

// One load of a shipped quiz as the program does it: QuizManager.build of its list entry, with
// an empty documents folder and the shipped-quiz cache emptied first.

#include <filesystem>
#include <string>

#include "content/quiz.h"
#include "support/scratch_folder.h"

namespace trainer::bench {

class QuizLoad {
public:
    QuizLoad(std::filesystem::path assetsRoot, std::string stem);

    // Builds the quiz afresh.
    Quiz run() const;

private:
    std::filesystem::path m_assetsRoot;
    std::string m_stem;
    ScratchFolder m_documents;
};

}  // namespace trainer::bench
