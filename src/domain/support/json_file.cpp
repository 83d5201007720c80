/*
 * Reads, writes and removes the program's stored JSON files. Reading tells a missing file (none)
 * from one that cannot be read (FileError) and one that holds no JSON (UnparsableFile). Writing
 * first creates the file's folders and makes them durable, then writes the file atomically.
 * Removing syncs the folder only when a file was really removed, and an unreadable file set aside
 * is stamped with the owner's clock as ISO text.
 */
#include "domain/support/json_file.h"

#include "domain/support/atomic_writer.h"
#include "domain/support/file_error.h"
#include "domain/support/file_reader.h"
#include "domain/support/file_remover.h"
#include "domain/support/folder_sync.h"
#include "domain/support/folders.h"
#include "domain/support/iso_time.h"
#include "domain/support/paths.h"
#include "domain/support/unreadable_file.h"

namespace trainer {

std::optional<Json> readJsonFile(const std::filesystem::path& file) {
    const std::optional<std::string> text = readStoredText(file);
    if (!text) {
        return std::nullopt;
    }
    return parseJsonText(*text, file);
}

std::optional<std::string> readStoredText(const std::filesystem::path& file) {
    std::error_code error;
    const auto status = std::filesystem::status(file, error);
    // Checked before the error, since a missing file also sets it: a missing file is none, not a
    // failure.
    if (status.type() == std::filesystem::file_type::not_found) {
        return std::nullopt;
    }
    if (error) {
        throw FileError("read", file, error.message());
    }
    // A file that vanishes or cannot be opened after the status check still throws FileError from
    // readFileBytes.
    return readFileBytes(file);
}

Json parseJsonText(const std::string& text, const std::filesystem::path& file) {
    try {
        // Text that is valid JSON of any kind parses; checking its shape is left to the caller.
        return Json::parse(text);
    } catch (const Json::exception& parseError) {
        // Any failure of the parser: bad syntax, and numbers out of range such as 1e400.
        throw UnparsableFile(pathToUtf8(file) + " is not JSON: " + parseError.what());
    }
}

void moveUnparsableFileAside(const std::filesystem::path& file, const StoredFileOwner& owner,
                             const std::string& reason) {
    moveUnreadableFileAside(file, toIsoString(owner.clock.now()), owner.logSource, reason);
}

bool keepUnreadableFileAside(const std::filesystem::path& file, const StoredFileOwner& owner,
                             const std::string& reason) {
    return keepUnreadableAside(file, toIsoString(owner.clock.now()), owner.logSource, reason);
}

void writeJsonFile(const std::filesystem::path& file, const Json& content) {
    // The folders must exist and be durable before the file is renamed into them.
    createFolders(file.parent_path());
    // A text with broken UTF-8 would make the whole save fail; its bad bytes become U+FFFD.
    writeFileAtomically(file, content.dump(-1, ' ', false, Json::error_handler_t::replace));
}

void writeJsonFile(const std::filesystem::path& file, const JsonTextWriter& content) {
    createFolders(file.parent_path());
    writeFileAtomically(file, content.text());
}

void removeFileIfPresent(const std::filesystem::path& file) {
    std::error_code error;
    const bool removed = removeStoredFile(file, error);
    // A failed removal throws before anything is synced; false without an error means no file
    // stood there, and nothing is synced.
    if (error) {
        throw FileError("delete", file, error.message());
    }
    if (removed) {
        // Else a power loss can bring the file back after its removal was reported.
        syncFolderAfterChange(file);
    }
}

}  // namespace trainer
