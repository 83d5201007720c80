#pragma once

// The names of a quiz's four content files: the file stem of the quiz followed by one of these
// suffixes, in the shipped assets and in the user's quiz folder alike.

#include <string>
#include <string_view>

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

}  // namespace trainer
