// QuizManager: moving a quiz that the user created to another language.

#include <algorithm>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "domain/content/quiz_content_files.h"
#include "domain/content/quiz_content_log.h"
#include "domain/content/quiz_data_lock.h"
#include "domain/content/quiz_manager.h"
#include "domain/content/shipped_quiz_cache.h"
#include "domain/support/ascii_text.h"
#include "domain/support/file_error.h"
#include "domain/support/json_file.h"

namespace trainer {
namespace {

bool fileExists(const std::filesystem::path& file) {
    std::error_code ignored;
    return std::filesystem::exists(std::filesystem::symlink_status(file, ignored));
}

void renameFile(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code error;
    std::filesystem::rename(from, to, error);
    if (error) {
        throw FileError("rename " + from.string() + " to", to, error.message());
    }
}

// The files moved so far, put back when a later step fails.
class FileMoves {
public:
    void move(const std::filesystem::path& from, const std::filesystem::path& to) {
        renameFile(from, to);
        m_moved.emplace_back(from, to);
    }
    void undo() noexcept {
        for (auto it = m_moved.rbegin(); it != m_moved.rend(); ++it) {
            std::error_code ignored;
            std::filesystem::rename(it->second, it->first, ignored);
        }
        m_moved.clear();
    }

private:
    std::vector<std::pair<std::filesystem::path, std::filesystem::path>> m_moved;
};

}  // namespace

QuizListItem QuizManager::changeLanguage(int quizId, const std::string& language) const {
    const auto lock = lockQuizData();
    std::vector<QuizListItem> list = m_quizList.loadQuizList();
    const auto found = std::find_if(list.begin(), list.end(),
                                    [&](const QuizListItem& entry) { return entry.id == quizId; });
    if (found == list.end()) {
        throw std::invalid_argument("Quiz not found");
    }
    if (found->language == language) {
        return *found;
    }
    if (hasShippedContent(*found)) {
        throw std::invalid_argument("The content of the quiz \"" + found->quizname +
                                    "\" is shipped in one language only");
    }
    const std::string from = fileStem(*found);
    const std::string to = fileStem(found->quizname, language);
    refuseTakenStem(list, *found, to);
    const auto sources = contentFiles(m_baseDir, from);
    const auto targets = contentFiles(m_baseDir, to);
    if (std::any_of(targets.begin(), targets.end(), fileExists)) {
        throw std::invalid_argument("The files of the quiz \"" + to + "\" already exist");
    }

    const std::filesystem::path& oldMetadata = sources[3];
    const std::filesystem::path& newMetadata = targets[3];
    FileMoves moves;
    bool wroteMetadata = false;
    try {
        for (std::size_t i = 0; i < 3; ++i) {
            if (fileExists(sources[i])) {
                moves.move(sources[i], targets[i]);
            }
        }
        // The stored metadata names the language too, and the quiz is built with it.
        if (std::optional<Json> stored = readJsonFile(oldMetadata)) {
            (*stored)["language"] = language;
            writeJsonFile(newMetadata, *stored);
            wroteMetadata = true;
        }
        found->language = language;
        m_quizList.saveQuizList(list);
    } catch (const std::exception& error) {
        moves.undo();
        if (wroteMetadata) {
            std::error_code ignored;
            std::filesystem::remove(newMetadata, ignored);
        }
        logQuizContent("Error moving quiz " + from + " to " + to, error.what());
        throw;
    }
    // From here on the list names the new stem, so the old metadata is never read again.
    try {
        removeFileIfPresent(oldMetadata);
    } catch (const std::exception& error) {
        logQuizContent("Left the old metadata of quiz " + from + " behind", error.what());
    }
    logQuizContent("Moved quiz " + from + " to " + to);
    return *found;
}

void QuizManager::refuseTakenStem(const std::vector<QuizListItem>& list, const QuizListItem& moving,
                                  const std::string& stem) const {
    const std::string folded = toLowerAscii(stem);
    for (const QuizListItem& entry : list) {
        if (entry.id != moving.id && toLowerAscii(fileStem(entry)) == folded) {
            throw std::invalid_argument("The quiz \"" + entry.quizname + "\" uses the file name " +
                                        stem);
        }
    }
    if (shipped_quiz_cache::find(stem) != nullptr || m_shipped.hasContent(stem)) {
        throw std::invalid_argument("Shipped content uses the file name " + stem);
    }
}

}  // namespace trainer
