#include "domain/content/quiz_list_file.h"

#include "domain/support/ascii_text.h"
#include "domain/support/atomic_writer.h"
#include "domain/support/file_error.h"
#include "domain/support/file_reader.h"
#include "domain/support/iso_time.h"
#include "domain/support/json_file.h"
#include "domain/support/json_writing.h"
#include "domain/support/logging_service.h"
#include "domain/support/paths.h"
#include "domain/support/unreadable_file.h"

namespace trainer {
namespace {

std::filesystem::path sibling(const std::filesystem::path& file, const char* suffix) {
    std::filesystem::path path = file;
    path += suffix;
    return path;
}

bool fileExists(const std::filesystem::path& file) {
    std::error_code ignored;
    return std::filesystem::exists(std::filesystem::symlink_status(file, ignored));
}

struct ParsedFile {
    std::string text;
    std::vector<QuizListItem> list;
};

// A sibling's text and list. Whatever stands at a sibling's name may have been put there by
// anyone, and its text becomes the list: a link there is not read through. No save leaves a
// blank sibling, so a blank one holds no list. Throws FileError or UnparsableFile.
ParsedFile parsedSibling(const std::filesystem::path& file) {
    std::string text = readFileBytesRefusingLinks(file);
    std::vector<QuizListItem> list = parseQuizList(text, pathToUtf8(file));
    return ParsedFile{std::move(text), std::move(list)};
}

// The sibling's text and list; none when it is missing, unreadable or does not parse.
std::optional<ParsedFile> parsedIfPresent(const std::filesystem::path& file) {
    if (!fileExists(file)) {
        return std::nullopt;
    }
    try {
        return parsedSibling(file);
    } catch (const std::exception& error) {
        LoggingService::info("Cannot restore the quiz list from " + pathToUtf8(file) + ": " +
                             error.what());
        return std::nullopt;
    }
}

// An earlier version's ".tmp" is older than the list just written, so a later restore must not
// take it for the newest list. Only the name is removed, never what a link there points to.
void dropEarlierTemporary(const std::filesystem::path& file) {
    std::error_code ignored;
    std::filesystem::remove(sibling(file, ".tmp"), ignored);
}

}  // namespace

std::vector<QuizListItem> parseQuizList(std::string_view text, const std::string& source) {
    try {
        const Json json = Json::parse(text);
        requireArray(json, "Quiz list");
        std::vector<QuizListItem> list;
        for (const Json& element : json) {
            list.push_back(QuizListItem::fromJson(element));
        }
        return list;
    } catch (const std::exception& error) {
        throw UnparsableFile(source + " is not a quiz list: " + error.what());
    }
}

QuizListFile::QuizListFile(std::filesystem::path file, std::shared_ptr<const WallClock> clock)
    : m_file(std::move(file)), m_clock(std::move(clock)) {}

std::filesystem::path QuizListFile::temporaryFile() const {
    return sibling(m_file, ".tmp");
}

std::filesystem::path QuizListFile::backupFile() const {
    return sibling(m_file, ".bak");
}

std::optional<std::vector<QuizListItem>> QuizListFile::read() const {
    if (fileExists(m_file)) {
        try {
            return parseStoredList(readFileBytes(m_file));
        } catch (const UnparsableFile& error) {
            moveAside(error.what());
        } catch (const FileError& error) {
            keepUnreadableAside(m_file, toIsoString(m_clock->now()), LoggingService::kLoggerName,
                                error.what());
        }
    }
    return restore();
}

void QuizListFile::writeText(std::string_view text) const {
    writeFileAtomically(m_file, text);
    dropEarlierTemporary(m_file);
}

// A list that cannot be written now is still shown; the next save writes it.
void QuizListFile::writeTextOrLog(std::string_view text) const {
    try {
        writeText(text);
    } catch (const FileError& error) {
        LoggingService::error("Could not write the quiz list", error.what());
    }
}

void QuizListFile::write(const std::vector<QuizListItem>& list) const {
    keepBackup();
    writeJsonFile(m_file, toJsonValue(list));
    dropEarlierTemporary(m_file);
}

// The ".bak" is only read when the list itself is lost: one that cannot be written is logged and
// stops no save. A list that cannot be read is kept aside as one that does not parse; a folder in
// its place stays, and the write of the list then fails and says so.
void QuizListFile::keepBackup() const {
    if (!fileExists(m_file)) {
        return;
    }
    std::string current;
    try {
        current = readFileBytes(m_file);
        parseStoredList(current);
    } catch (const UnparsableFile& error) {
        moveAside(error.what());
        return;
    } catch (const FileError& error) {
        keepUnreadableAside(m_file, toIsoString(m_clock->now()), LoggingService::kLoggerName,
                            error.what());
        return;
    }
    try {
        writeFileAtomically(backupFile(), current);
    } catch (const FileError& error) {
        LoggingService::error("Could not keep the backup of the quiz list", error.what());
    }
}

// A blank list is a list without entries, unless its ".bak" holds some: no save writes the list
// in place, so that list was cut, as by a power loss, and is read as one that does not parse.
std::vector<QuizListItem> QuizListFile::parseStoredList(std::string_view text) const {
    if (!trimmed(text).empty()) {
        return parseQuizList(text, pathToUtf8(m_file));
    }
    if (backupHoldsEntries()) {
        throw UnparsableFile(pathToUtf8(m_file) + " is blank while its backup holds entries");
    }
    return {};
}

bool QuizListFile::backupHoldsEntries() const {
    try {
        return !parsedSibling(backupFile()).list.empty();
    } catch (const std::exception&) {
        return false;
    }
}

// The newest complete list first: a ".tmp" that parses was fully written by a save of an earlier
// version that did not get to its rename; the ".bak" is the list from before that save.
std::optional<std::vector<QuizListItem>> QuizListFile::restore() const {
    for (const std::filesystem::path& candidate : {temporaryFile(), backupFile()}) {
        if (auto parsed = parsedIfPresent(candidate)) {
            LoggingService::info("Restored the quiz list from " + pathToUtf8(candidate));
            writeTextOrLog(parsed->text);
            return std::move(parsed->list);
        }
    }
    return std::nullopt;
}

void QuizListFile::moveAside(const std::string& reason) const {
    moveUnreadableFileAside(m_file, toIsoString(m_clock->now()), LoggingService::kLoggerName,
                            reason);
}

}  // namespace trainer
