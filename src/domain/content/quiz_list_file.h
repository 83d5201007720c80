#pragma once

// The user's copy of the quiz list on disk with its siblings: ".bak", the list before the latest
// save began, and ".tmp", where earlier versions wrote it (only read now). A list that is missing
// or does not parse, or is cut to nothing, is restored from them, so neither a crash nor a damaged
// file loses a quiz.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "domain/content/quiz_list_item.h"
#include "domain/support/clock.h"

namespace trainer {

// The entries of a quiz list text, a JSON array of quiz list entries. Throws UnparsableFile
// naming the source when the text is not that.
std::vector<QuizListItem> parseQuizList(std::string_view text, const std::string& source);

class QuizListFile {
public:
    // clock: stamps a list that is moved aside because it does not parse.
    QuizListFile(std::filesystem::path file, std::shared_ptr<const WallClock> clock);

    const std::filesystem::path& path() const { return m_file; }
    std::filesystem::path temporaryFile() const;
    std::filesystem::path backupFile() const;

    // The stored list; an empty or blank file is an empty list, unless the ".bak" holds entries:
    // then it is damaged and read as a list that does not parse. A list that does not parse or
    // cannot be read is moved aside and logged (a folder in its place is left alone and logged).
    // A missing (or moved) list is restored from the ".tmp" sibling, else from the ".bak" one,
    // whichever parses first, never through a link; none when neither does. A restored list that
    // cannot be written back is logged and returned all the same. Throws FileError when a list
    // cannot be moved aside.
    std::optional<std::vector<QuizListItem>> read() const;

    // Replaces the list by the text as it is, in one step. Throws FileError.
    void writeText(std::string_view text) const;

    // Keeps the current list as ".bak" (one that does not parse or cannot be read, or a damaged
    // blank one, is moved aside instead; a ".bak" that cannot be written is logged), then replaces
    // the list in one rename; the old list is never deleted first. Throws FileError.
    void write(const std::vector<QuizListItem>& list) const;

    // writeText, with a failure logged instead of thrown.
    void writeTextOrLog(std::string_view text) const;

private:
    std::vector<QuizListItem> parseStoredList(std::string_view text) const;
    bool backupHoldsEntries() const;
    std::optional<std::vector<QuizListItem>> restore() const;
    void keepBackup() const;
    void moveAside(const std::string& reason) const;

    std::filesystem::path m_file;
    std::shared_ptr<const WallClock> m_clock;
};

}  // namespace trainer
