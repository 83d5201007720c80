#pragma once

// Turns a quiz list entry into a complete quiz: the shipped content (encrypted or plain assets,
// parsed once per process and file stem) merged with the user's own questions, categories and
// explanations from <documents>/data/quizzes.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "content/encryption_utils.h"
#include "content/quiz.h"
#include "content/quiz_list_item.h"
#include "content/shipped_quiz_reader.h"

namespace trainer {

class AppConfig;

struct LoadedQuiz {
    Quiz quiz;
    // False when the user's files of the quiz exist but could not be read: their content is
    // missing from quiz, so nothing may write over those files or prune statistics for them.
    bool userContentLoaded = true;
};

class QuizManager {
public:
    // assets: the installed assets folder. documentsFolder: the user's documents folder; its
    // "data/quizzes" holds the user's quiz files and the folder "encrypted" of copies.
    QuizManager(AssetFolder assets, const std::filesystem::path& documentsFolder,
                ContentKeyInputs key);
    // The documents folder and content key of the configuration's edition.
    QuizManager(AssetFolder assets, const AppConfig& config);

    // The shipped quiz merged with the user's content; a quiz without shipped content that the
    // user created is built from the user's files alone, with the settings of its user
    // metadata. Throws the underlying error, after logging "Failed to build quiz", when the
    // shipped quiz (or the user-created quiz) cannot be read.
    LoadedQuiz build(const QuizListItem& entry) const;

    // The user's own content of the entry's quiz alone. Never throws: when nothing is stored, or
    // after a read failure (userContentLoaded false), an empty quiz named after the entry.
    LoadedQuiz loadUserQuizContent(const QuizListItem& entry) const;

    // The name without blanks (U+0020), ".", "/", "\", ":", "*", "?", """, "<", ">" and "|".
    static std::string sanitizeFileName(std::string_view name);
    // sanitizeFileName(name) + "-" + language: the one stem of every file of a quiz.
    static std::string fileStem(std::string_view name, std::string_view language);
    // The stem of an entry's quizname and language.
    static std::string fileStem(const QuizListItem& entry);

    // Empties the process-wide cache of shipped quizzes; for tests only.
    static void clearCacheForTesting();

private:
    Quiz shippedQuiz(const std::string& stem) const;
    std::optional<LoadedQuiz> userCreatedQuiz(const std::string& stem) const;

    ShippedQuizReader m_shipped;
    std::filesystem::path m_baseDir;
};

}  // namespace trainer
