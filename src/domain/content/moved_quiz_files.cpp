/*
 * Cleans up after moves of a quiz to another language that stopped part-way. The folder's metadata
 * files give the candidate stems, and a stem the quiz list names is kept. Any other stem is
 * removed only when its metadata carries the id of a user quiz and the language that, after that
 * quiz's sanitized name and a dash, spells the stem. All stems are gathered before any file is
 * removed.
 */
#include "domain/content/moved_quiz_files.h"

#include <algorithm>
#include <optional>
#include <string>

#include "domain/content/quiz_content_files.h"
#include "domain/content/quiz_manager.h"
#include "domain/support/ascii_text.h"
#include "domain/support/json_file.h"
#include "domain/support/logging_service.h"

namespace trainer {
namespace {

bool hasId(const std::vector<QuizListItem>& list, int id) {
    return std::ranges::any_of(list, [&](const QuizListItem& entry) { return entry.id == id; });
}

// Stems are compared lower-cased in ASCII, so a file stem Birds matches an entry whose file stem
// is birds.
bool namedByTheList(const std::vector<QuizListItem>& list, const std::string& stem) {
    const std::string folded = toLowerAscii(stem);
    return std::ranges::any_of(list, [&](const QuizListItem& entry) {
        return toLowerAscii(QuizManager::fileStem(entry)) == folded;
    });
}

// The stem of a metadata file's name; none for any other file.
std::optional<std::string> metadataStem(const std::filesystem::directory_entry& file) {
    const std::string name = file.path().filename().string();
    // A file named just the suffix would give an empty stem, so it is passed over.
    if (!name.ends_with(kMetadataSuffix) || name.size() == kMetadataSuffix.size()) {
        return std::nullopt;
    }
    std::error_code ignored;
    // Only a regular file that is not a symbolic link gives a stem.
    if (!file.is_regular_file(ignored) || file.is_symlink(ignored)) {
        return std::nullopt;
    }
    return name.substr(0, name.size() - kMetadataSuffix.size());
}

// Whether the metadata names the entry's quiz in `language`.
bool namesQuiz(const std::filesystem::path& metadata, const QuizListItem& entry,
               const std::string& language) {
    try {
        const std::optional<Json> json = readJsonFile(metadata);
        // The id must be a JSON integer equal to the entry's, and the language must equal the one
        // read from the stem; a file that readJsonFile gives nothing for, or that is not an
        // object, names no quiz.
        return json && json->is_object() && json->contains("id") &&
               (*json)["id"].is_number_integer() && (*json)["id"].get<long long>() == entry.id &&
               json->contains("language") && (*json)["language"] == language;
    } catch (const std::exception&) {
        return false;  // not readable as the quiz's metadata: someone else's file
    }
}

// The user's quiz whose files under another language the stem holds, if any.
const QuizListItem* ownerOf(const std::filesystem::path& folder, const std::string& stem,
                            const std::vector<QuizListItem>& list,
                            const std::vector<QuizListItem>& shipped) {
    for (const QuizListItem& entry : list) {
        const std::string prefix = QuizManager::sanitizeFileName(entry.quizname) + "-";
        // Shipped quizzes are never owners, and a stem that is only the prefix leaves no language
        // to check.
        if (hasId(shipped, entry.id) || !stem.starts_with(prefix) || stem.size() == prefix.size()) {
            continue;
        }
        // The rest of the stem after the prefix is the language: for the prefix "Birds-" the stem
        // "Birds-de" is checked against language "de".
        if (namesQuiz(folder / contentFileName(stem, kMetadataSuffix), entry,
                      stem.substr(prefix.size()))) {
            return &entry;
        }
    }
    return nullptr;
}

}  // namespace

void removeQuizFilesMetadataLast(const std::array<std::filesystem::path, 4>& files) {
    for (const std::filesystem::path& file : files) {
        removeFileIfPresent(file);
    }
}

void removeFilesOfStoppedMoves(const std::filesystem::path& folder,
                               const std::vector<QuizListItem>& list,
                               const std::vector<QuizListItem>& shipped) {
    std::vector<std::string> stems;
    std::error_code error;
    // An error opening or advancing the iterator just ends the listing, and the stems found so far
    // are still handled.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        if (const std::optional<std::string> stem = metadataStem(*it);
            stem && !namedByTheList(list, *stem)) {
            stems.push_back(*stem);
        }
    }
    for (const std::string& stem : stems) {
        const QuizListItem* owner = ownerOf(folder, stem, list, shipped);
        if (owner == nullptr) {
            continue;
        }
        const std::string what =
            "the files " + stem + " that a move of quiz " + std::to_string(owner->id) + " left";
        // A failure is logged and the next stem is still tried; as the metadata goes last, a stem
        // left part-removed is found again on the next load.
        try {
            removeQuizFilesMetadataLast(contentFiles(folder, stem));
            LoggingService::info("Removed " + what);
        } catch (const std::exception& failure) {
            LoggingService::error("Could not remove " + what, failure.what());
        }
    }
}

}  // namespace trainer
