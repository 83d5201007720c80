#pragma once

// A shipped quiz of any size written into a fresh assets folder as an edition ships it: the four
// content files encrypted with the build's content key. The texts vary in length, hold quoted
// commas, doubled quotes and some non-ASCII letters, like real content does.

#include <cstddef>
#include <filesystem>
#include <string>

namespace trainer::bench {

struct GeneratedQuiz {
    std::string stem;          // the file stem, name and language
    std::size_t plainBytes{};  // the four files' plain bytes together
    std::size_t questionsBytes{};
};

// Writes the quiz of `questionCount` questions below assetsRoot (the folder an AssetFolder
// serves) and returns what it wrote.
GeneratedQuiz writeGeneratedQuiz(const std::filesystem::path& assetsRoot, int questionCount);

}  // namespace trainer::bench
