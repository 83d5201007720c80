#pragma once

// The names of a quiz's four content files: the file stem of the quiz followed by one of these
// suffixes, in the shipped assets and in the user's quiz folder alike.

#include <array>
#include <filesystem>
#include <string>
#include <string_view>

#include "domain/support/safe_file_name.h"

namespace trainer {

inline constexpr std::string_view kMetadataSuffix = "-metadata.json";
inline constexpr std::string_view kCategoriesSuffix = "-categories.csv";
inline constexpr std::string_view kExplanationsSuffix = "-explanations.csv";
inline constexpr std::string_view kQuestionsSuffix = "-questions.csv";

// The asset folder of shipped quiz content.
inline constexpr std::string_view kShippedQuizFolder = "assets/data/quizzes/quiz_data/";

inline std::string contentFileName(std::string_view stem, std::string_view suffix) {
    return std::string(stem) + std::string(suffix);
}

// The content file of the stem in the folder; throws UnsafeFileName when the stem would leave
// the folder.
inline std::filesystem::path contentFile(const std::filesystem::path& folder, std::string_view stem,
                                         std::string_view suffix) {
    return pathInFolder(folder, contentFileName(stem, suffix));
}

// The four content files of the stem in the folder: categories, explanations, questions and
// metadata, the order in which a new quiz's files are written.
inline std::array<std::filesystem::path, 4> contentFiles(const std::filesystem::path& folder,
                                                         std::string_view stem) {
    return {contentFile(folder, stem, kCategoriesSuffix),
            contentFile(folder, stem, kExplanationsSuffix),
            contentFile(folder, stem, kQuestionsSuffix),
            contentFile(folder, stem, kMetadataSuffix)};
}

}  // namespace trainer
