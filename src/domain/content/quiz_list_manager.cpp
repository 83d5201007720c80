#include "domain/content/quiz_list_manager.h"

#include <algorithm>
#include <array>
#include <functional>
#include <limits>
#include <stdexcept>

#include "domain/config/data_folders.h"
#include "domain/content/new_quiz_files.h"
#include "domain/content/quiz_content_files.h"
#include "domain/content/quiz_data_lock.h"
#include "domain/content/quiz_manager.h"
#include "domain/content/recorded_quiz_ids.h"
#include "domain/support/ascii_text.h"
#include "domain/support/atomic_writer.h"
#include "domain/support/file_error.h"
#include "domain/support/folders.h"
#include "domain/support/iso_time.h"
#include "domain/support/json_file.h"
#include "domain/support/logging_service.h"
#include "domain/support/safe_file_name.h"
#include "domain/support/unreadable_file.h"

namespace trainer {
namespace {

// Entries are compared by id only: a shipped entry whose id the user's list holds is not taken.
std::vector<QuizListItem> merged(std::vector<QuizListItem> user,
                                 const std::vector<QuizListItem>& shipped) {
    for (const QuizListItem& entry : shipped) {
        const bool present = std::any_of(
            user.begin(), user.end(), [&](const QuizListItem& own) { return own.id == entry.id; });
        if (!present) {
            user.push_back(entry);
        }
    }
    return user;
}

// The longest name a file of the stem has: while it is written, as a temporary sibling.
std::size_t longestFileName(const std::string& stem) {
    std::size_t longest = 0;
    for (const std::string_view suffix :
         {kMetadataSuffix, kCategoriesSuffix, kExplanationsSuffix, kQuestionsSuffix}) {
        longest = std::max(longest, contentFileName(stem, suffix).size());
    }
    return longest + kTemporaryNameExtraBytes;
}

void refuseUnusableStem(const std::string& name, const std::string& stem,
                        const std::vector<QuizListItem>& list) {
    if (QuizManager::sanitizeFileName(name).empty()) {
        throw std::invalid_argument("The quiz name \"" + name + "\" gives no file name");
    }
    // Checked before anything is written, so a refused name leaves no file behind.
    if (longestFileName(stem) > kMaxFileNameBytes) {
        throw std::invalid_argument("The quiz name \"" + name + "\" is too long: its files need " +
                                    std::to_string(longestFileName(stem)) +
                                    " bytes for a name, more than the " +
                                    std::to_string(kMaxFileNameBytes) + " a file name may have");
    }
    const std::string folded = toLowerAscii(stem);
    for (const QuizListItem& entry : list) {
        if (toLowerAscii(QuizManager::fileStem(entry)) == folded) {
            throw std::invalid_argument("The quiz name \"" + name +
                                        "\" gives the file name of the quiz \"" + entry.quizname +
                                        "\"");
        }
    }
}

// A load stores what it read, brought in step with the shipped list. When that cannot be written
// (a full disk), the list still serves from memory and the stored one stays as it was.
void storeLoadedList(const std::function<void()>& store) {
    try {
        store();
    } catch (const FileError& error) {
        LoggingService::error("Could not store the loaded quiz list; it serves as read",
                              error.what());
    }
}

}  // namespace

QuizListManager::QuizListManager(AssetFolder assets, const std::filesystem::path& documentsFolder,
                                 std::shared_ptr<const WallClock> clock)
    : m_assets(std::move(assets)),
      m_baseDir(quizDataFolder(documentsFolder)),
      m_resultsFolder(resultsFolder(documentsFolder)),
      m_clock(std::move(clock)),
      m_file(m_baseDir / "quiz_list.json", m_clock) {}

std::vector<QuizListItem> QuizListManager::loadQuizList() const {
    const auto lock = lockQuizData();
    try {
        createFolder();
        std::string shippedText;
        const std::vector<QuizListItem> shipped = shippedList(shippedText);
        const auto stored = m_file.read();
        if (!stored) {
            storeLoadedList([&] { m_file.writeText(shippedText); });
            return shipped;
        }
        std::vector<QuizListItem> list = merged(*stored, shipped);
        storeLoadedList([&] { saveQuizList(list); });
        return list;
    } catch (const std::exception& error) {
        LoggingService::error("Failed to load quiz list", error.what());
        throw;
    }
}

void QuizListManager::saveQuizList(const std::vector<QuizListItem>& list) const {
    const auto lock = lockQuizData();
    try {
        createFolder();
        m_file.write(list);
        LoggingService::info("Saved the quiz list with " + std::to_string(list.size()) +
                             " quizzes");
    } catch (const std::exception& error) {
        LoggingService::error("Failed to save quiz list", error.what());
        throw;
    }
}

QuizListItem QuizListManager::createNewQuiz(const std::string& name) const {
    const auto lock = lockQuizData();
    try {
        std::vector<QuizListItem> list = loadQuizList();
        const std::string stem = QuizManager::fileStem(name, kNewQuizLanguage);
        refuseUnusableStem(name, stem, list);
        keepUnlistedFilesAside(stem);
        const QuizListItem entry = newEntry(nextQuizId(list), name);
        writeNewQuizFiles(m_baseDir, stem, entry);
        list.push_back(entry);
        saveQuizList(list);
        return entry;
    } catch (const std::exception& error) {
        LoggingService::error("Failed to create quiz", error.what());
        throw;
    }
}

void QuizListManager::deleteQuiz(int quizId) const {
    const auto lock = lockQuizData();
    std::vector<QuizListItem> list = loadQuizList();
    const auto found = std::find_if(list.begin(), list.end(),
                                    [&](const QuizListItem& entry) { return entry.id == quizId; });
    if (found == list.end()) {
        throw std::invalid_argument("Quiz not found");
    }
    const QuizListItem removed = *found;
    std::erase_if(list, [&](const QuizListItem& entry) { return entry.id == quizId; });
    // The list first: a stop or a failed save then leaves at most files that no quiz lists,
    // never a listed quiz whose files are gone.
    saveQuizList(list);
    removeQuizFiles(removed);
}

// Files of a stem that no listed quiz uses are left over (a creation whose list save failed, a
// list restored from an older backup); they are kept aside instead of blocking the name forever.
void QuizListManager::keepUnlistedFilesAside(const std::string& stem) const {
    for (const std::filesystem::path& file : contentFiles(m_baseDir, stem)) {
        std::error_code ignored;
        if (std::filesystem::exists(std::filesystem::symlink_status(file, ignored))) {
            moveUnreadableFileAside(file, toIsoString(m_clock->now()), LoggingService::kLoggerName,
                                    "No listed quiz uses the file stem \"" + stem + "\"");
        }
    }
}

// An entry whose file names would leave the data folder has no files there to delete.
void QuizListManager::removeQuizFiles(const QuizListItem& entry) const {
    std::array<std::filesystem::path, 4> files;
    try {
        files = contentFiles(m_baseDir, QuizManager::fileStem(entry));
    } catch (const UnsafeFileName& error) {
        LoggingService::info("Left the files of quiz " + std::to_string(entry.id) +
                             " alone: " + error.what());
        return;
    }
    for (const std::filesystem::path& file : files) {
        removeFileIfPresent(file);
    }
}

// The shipped entries; text receives the list's text as it was read.
std::vector<QuizListItem> QuizListManager::shippedList(std::string& text) const {
    text = m_assets.readText(kShippedListAsset);
    return parseQuizList(text, std::string(kShippedListAsset));
}

int QuizListManager::nextQuizId(const std::vector<QuizListItem>& list) const {
    int highest = highestRecordedQuizId(m_resultsFolder);
    for (const QuizListItem& entry : list) {
        highest = std::max(highest, entry.id);
    }
    if (highest == std::numeric_limits<int>::max()) {
        throw std::overflow_error("No quiz id is left above " + std::to_string(highest));
    }
    return highest + 1;
}

QuizListItem QuizListManager::newEntry(int id, const std::string& name) const {
    return {
        .id = id,
        .quizname = name,
        .description = "New quiz created on " + toIsoDateString(m_clock->now()),
        .quiztype = QuizType::Exam,
        .quizstatus = QuizStatus::NEW,
        .numberOfQuestions = 0,
        .numberOfUserQuestions = 0,
        .logo = "",
        .format = "csv",
        .allowEdit = true,
        .language = std::string(kNewQuizLanguage),
    };
}

void QuizListManager::createFolder() const {
    createFolders(m_baseDir);
}

}  // namespace trainer
