#include "domain/content/quiz_list_manager.h"

#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>

#include "domain/config/data_folders.h"
#include "domain/content/moved_quiz_files.h"
#include "domain/content/new_quiz_files.h"
#include "domain/content/quiz_content_files.h"
#include "domain/content/quiz_data_lock.h"
#include "domain/content/quiz_manager.h"
#include "domain/content/recorded_quiz_ids.h"
#include "domain/content/shipped_quiz_cache.h"
#include "domain/content/shipped_quiz_reader.h"
#include "domain/support/ascii_text.h"
#include "domain/support/atomic_writer.h"
#include "domain/support/file_error.h"
#include "domain/support/folders.h"
#include "domain/support/iso_time.h"
#include "domain/support/json_file.h"
#include "domain/support/logging_service.h"
#include "domain/support/paths.h"
#include "domain/support/safe_file_name.h"
#include "domain/support/unread_step.h"
#include "domain/support/unreadable_file.h"

namespace trainer {
namespace {

bool containsId(const std::vector<QuizListItem>& list, int id) {
    return std::any_of(list.begin(), list.end(),
                       [&](const QuizListItem& entry) { return entry.id == id; });
}

// Entries are compared by id only: a shipped entry whose id the user's list holds is not taken.
std::vector<QuizListItem> merged(std::vector<QuizListItem> user,
                                 const std::vector<QuizListItem>& shipped) {
    for (const QuizListItem& entry : shipped) {
        if (!containsId(user, entry.id)) {
            user.push_back(entry);
        }
    }
    return user;
}

bool isPresent(const std::filesystem::path& file) {
    std::error_code ignored;
    return std::filesystem::exists(std::filesystem::symlink_status(file, ignored));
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
            m_file.writeTextOrLog(shippedText);
            return shipped;
        }
        std::vector<QuizListItem> list = merged(*stored, shipped);
        std::erase_if(list, [&](const QuizListItem& entry) {
            return !containsId(shipped, entry.id) && finishIfDeleted(entry);
        });
        // Only once the list is durable: files that it does not name then stay unnamed.
        if (saveMergedList(list)) {
            removeFilesOfStoppedMoves(m_baseDir, list, shipped);
        }
        return list;
    } catch (const std::exception& error) {
        LoggingService::error("Failed to load quiz list", error.what());
        throw;
    }
}

// What a load merged is shown even when it cannot be stored now (a full disk, a folder where the
// list belongs): nothing stored is lost, and the next save stores it. False when it was not saved.
bool QuizListManager::saveMergedList(const std::vector<QuizListItem>& list) const {
    try {
        saveQuizList(list);
        return true;
    } catch (const std::exception&) {
        LoggingService::info("The merged quiz list is shown unsaved");
        return false;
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
        // Until the list names the quiz its files are unread, so a creation that stops here made
        // no quiz.
        runUnreadStep([&] { writeNewQuizFiles(m_baseDir, stem, entry); });
        list.push_back(entry);
        try {
            saveQuizList(list);
        } catch (const NotDurableError& error) {
            throw QuizCreatedNotDurable(error, entry);
        }
        return entry;
    } catch (const std::exception& error) {
        LoggingService::error("Failed to create quiz", error.what());
        throw;
    }
}

QuizDeletion QuizListManager::deleteQuiz(int quizId) const {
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
    bool listDurable = true;
    try {
        saveQuizList(list);
    } catch (const NotDurableError&) {
        // The list without the quiz is what the next start reads: the deletion goes on.
        listDurable = false;
    }
    const QuizDeletion files = removeQuizFiles(removed);
    return listDurable ? files : QuizDeletion::notDurable;
}

// A quiz of the user's own (not on the shipped list) whose metadata file is gone cannot be built: a
// deletion stopped before the list was saved. It is finished: whatever files remain are kept aside
// and the entry goes.
bool QuizListManager::finishIfDeleted(const QuizListItem& entry) const {
    const std::string stem = QuizManager::fileStem(entry);
    std::array<std::filesystem::path, 4> files;
    try {
        files = contentFiles(m_baseDir, stem);
    } catch (const UnsafeFileName&) {
        return false;
    }
    const std::filesystem::path& metadata = files.back();
    if (isPresent(metadata) || shipped_quiz_cache::find(stem) || shipsQuizContent(m_assets, stem)) {
        return false;
    }
    const std::string quiz = "quiz " + std::to_string(entry.id) + " \"" + entry.quizname + "\"";
    for (const std::filesystem::path& file : files) {
        if (!isPresent(file)) {
            continue;
        }
        try {
            moveUnreadableFileAside(file, toIsoString(m_clock->now()), LoggingService::kLoggerName,
                                    "The metadata file of " + quiz + " is gone");
        } catch (const FileError& error) {
            // Unlisted, the file is kept aside when a quiz of its name is created again.
            LoggingService::error("Could not keep a file of a deleted quiz aside", error.what());
        }
    }
    LoggingService::info("Dropped " + quiz + " from the quiz list: its metadata file " +
                         pathToUtf8(metadata) + " is gone");
    return true;
}

// Files of a stem that no listed quiz uses are left over (a creation whose list save failed, a
// list restored from an older backup); they are kept aside instead of blocking the name forever.
void QuizListManager::keepUnlistedFilesAside(const std::string& stem) const {
    for (const std::filesystem::path& file : contentFiles(m_baseDir, stem)) {
        if (isPresent(file)) {
            moveUnreadableFileAside(file, toIsoString(m_clock->now()), LoggingService::kLoggerName,
                                    "No listed quiz uses the file stem \"" + stem + "\"");
        }
    }
}

// An entry whose file names would leave the data folder has no files there to delete. The quiz
// is no longer listed, so a file that cannot be removed stops none of the others.
QuizDeletion QuizListManager::removeQuizFiles(const QuizListItem& entry) const {
    std::array<std::filesystem::path, 4> files;
    try {
        files = contentFiles(m_baseDir, QuizManager::fileStem(entry));
    } catch (const UnsafeFileName& error) {
        LoggingService::info("Left the files of quiz " + std::to_string(entry.id) +
                             " alone: " + error.what());
        return QuizDeletion::complete;
    }
    QuizDeletion outcome = QuizDeletion::complete;
    for (const std::filesystem::path& file : files) {
        try {
            removeFileIfPresent(file);
        } catch (const NotDurableError& error) {
            LoggingService::error("A file of a deleted quiz may come back", error.what());
            if (outcome == QuizDeletion::complete) {
                outcome = QuizDeletion::notDurable;
            }
        } catch (const FileError& error) {
            LoggingService::error("Could not remove a file of a deleted quiz", error.what());
            outcome = QuizDeletion::filesLeft;
        }
    }
    return outcome;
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
