// QuizManager: moving a quiz that the user created to another language.

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "domain/content/moved_quiz_files.h"
#include "domain/content/quiz_content_files.h"
#include "domain/content/quiz_content_log.h"
#include "domain/content/quiz_data_lock.h"
#include "domain/content/quiz_manager.h"
#include "domain/content/shipped_quiz_cache.h"
#include "domain/support/ascii_text.h"
#include "domain/support/atomic_writer.h"
#include "domain/support/file_error.h"
#include "domain/support/file_reader.h"
#include "domain/support/json_file.h"
#include "domain/support/unread_step.h"

namespace trainer {
namespace {

using ContentFiles = std::array<std::filesystem::path, 4>;

// A file of the quiz as the move writes it under the new stem.
struct FileCopy {
    std::filesystem::path target;
    std::string text;
};

// The copies of the files that the old stem holds, the metadata naming the new language. The
// metadata comes first: whatever part of the copies a stop leaves, it says whose they are.
std::vector<FileCopy> copiesOf(const ContentFiles& sources, const ContentFiles& targets,
                               const std::string& language) {
    std::vector<FileCopy> copies;
    // The stored metadata names the language too, and the quiz is built with it.
    if (std::optional<Json> metadata = readJsonFile(sources[3])) {
        (*metadata)["language"] = language;
        copies.push_back({targets[3], metadata->dump()});
    }
    for (std::size_t i = 0; i < 3; ++i) {
        if (std::optional<std::string> text = readStoredText(sources[i])) {
            copies.push_back({targets[i], std::move(*text)});
        }
    }
    return copies;
}

std::filesystem::file_type typeOf(const std::filesystem::path& file) {
    std::error_code ignored;
    return std::filesystem::symlink_status(file, ignored).type();
}

// Whether the target holds the copy already, as a move of the quiz that stopped before the list
// named the new stem leaves it: writing the copy over it again loses nothing.
bool holdsCopy(const FileCopy& copy) {
    if (typeOf(copy.target) != std::filesystem::file_type::regular) {
        return false;
    }
    try {
        return readFileBytes(copy.target) == copy.text;
    } catch (const std::exception&) {
        return false;
    }
}

// Anything at the targets other than the copies themselves may be someone's: it is not written
// over.
void refuseFilesAtTargets(const ContentFiles& targets, const std::vector<FileCopy>& copies,
                          const std::string& stem) {
    for (const std::filesystem::path& target : targets) {
        if (typeOf(target) == std::filesystem::file_type::not_found) {
            continue;
        }
        const auto copy = std::find_if(copies.begin(), copies.end(),
                                       [&](const FileCopy& each) { return each.target == target; });
        if (copy == copies.end() || !holdsCopy(*copy)) {
            throw std::invalid_argument("The files of the quiz \"" + stem + "\" already exist");
        }
    }
}

// Removes the first `count` copies, the last written first, so the metadata goes last. One that
// cannot be removed is logged and ends the removal: a later load of the list removes the rest.
void removeCopies(const std::vector<FileCopy>& copies, std::size_t count) {
    try {
        for (std::size_t i = count; i-- > 0;) {
            removeFileIfPresent(copies[i].target);
        }
    } catch (const std::exception& error) {
        logQuizContent("Could not remove the copies of a quiz that stayed where it was",
                       error.what());
    }
}

// Writes every copy; a failure removes the copies written so far and passes on.
void writeCopies(const std::vector<FileCopy>& copies) {
    std::size_t written = 0;
    try {
        for (; written < copies.size(); ++written) {
            writeFileAtomically(copies[written].target, copies[written].text);
        }
    } catch (const std::exception&) {
        // A copy that landed before its write failed is one to remove too.
        removeCopies(copies, std::min(written + 1, copies.size()));
        throw;
    }
}

// Saves the list that names the new stem. A save that fails leaves the stored list naming the old
// stem, whose files are whole, so the copies that nothing names go; unless it replaced the list
// without making it durable: then the list names the copies, and a power loss may still bring
// the old one back, so both stems stay until a later load of the list.
void switchList(const QuizListManager& quizList, const std::vector<QuizListItem>& list,
                const std::vector<FileCopy>& copies) {
    try {
        quizList.saveQuizList(list);
    } catch (const NotDurableError&) {
        throw;
    } catch (const FileError&) {
        removeCopies(copies, copies.size());
        throw;
    }
}

}  // namespace

// The list switches the quiz from the old stem to the new one in one step: until then the old
// files are whole and the copies unused, after it the copies are whole and the old files unread.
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
    const ContentFiles sources = contentFiles(m_baseDir, from);
    const ContentFiles targets = contentFiles(m_baseDir, to);
    try {
        const std::vector<FileCopy> copies = copiesOf(sources, targets, language);
        refuseFilesAtTargets(targets, copies, to);
        // Nothing reads the copies before the list names them: a copy that could not be made
        // durable is one more copy removed again, and the move did not take.
        runUnreadStep([&] { writeCopies(copies); });
        found->language = language;
        switchList(m_quizList, list, copies);
    } catch (const std::exception& error) {
        logQuizContent("Error moving quiz " + from + " to " + to, error.what());
        throw;
    }
    // The metadata goes last: what a stop part-way leaves still says whose it is, and a later
    // load of the list removes it.
    try {
        removeQuizFilesMetadataLast(sources);
    } catch (const std::exception& error) {
        logQuizContent("Left old files of quiz " + from + " behind", error.what());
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
