#pragma once

// The JSON files that managers own: read whole and strictly, told apart as missing, unreadable
// (an I/O failure) or unparsable, and written whole through the atomic writer. An unparsable
// stored file is moved aside, never overwritten (readStoredJsonFile).

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "domain/support/clock.h"
#include "domain/support/file_error.h"
#include "domain/support/json_reading.h"
#include "domain/support/json_text_writer.h"

namespace trainer {

// A file that exists and was read but whose content is not what it should be. Such a file is
// moved aside (moveUnreadableFileAside) before anything writes a fresh one.
class UnparsableFile : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The file's JSON; none when the file does not exist. Throws FileError when it cannot be read and
// UnparsableFile when its text is not JSON, a number in it included that no double can hold.
std::optional<Json> readJsonFile(const std::filesystem::path& file);

// The file's text; none when the file does not exist. Throws FileError when it cannot be read.
std::optional<std::string> readStoredText(const std::filesystem::path& file);

// The JSON of the file's text; throws UnparsableFile as readJsonFile.
Json parseJsonText(const std::string& text, const std::filesystem::path& file);

// What `build` makes of the JSON; a JsonReadError of `build`, or an error of the JSON library,
// becomes UnparsableFile.
template <typename Build>
auto buildFromJson(const Json& json, Build build) -> std::invoke_result_t<Build, const Json&> {
    try {
        return build(json);
    } catch (const JsonReadError& error) {
        throw UnparsableFile(error.what());
    } catch (const Json::exception& error) {
        throw UnparsableFile(error.what());
    }
}

// As readJsonFileAs below, with a quicker way for the usual text: `fast`, given the file's text,
// gives what `build` would make of its JSON, or none for a text it does not take, which then
// goes the generic way. So the result, and every failure, is the same whichever way it went.
template <typename Build, typename Fast>
auto readJsonFileAs(const std::filesystem::path& file, Build build, Fast fast)
    -> std::optional<std::invoke_result_t<Build, const Json&>> {
    const std::optional<std::string> text = readStoredText(file);
    if (!text) {
        return std::nullopt;
    }
    if (auto quick = fast(std::string_view(*text))) {
        return quick;
    }
    return buildFromJson(parseJsonText(*text, file), build);
}

// What `build` makes of the file's JSON; none when the file does not exist. A JsonReadError of
// `build`, or an error of the JSON library, becomes UnparsableFile; FileError passes through.
template <typename Build>
auto readJsonFileAs(const std::filesystem::path& file, Build build)
    -> std::optional<std::invoke_result_t<Build, const Json&>> {
    const std::optional<Json> json = readJsonFile(file);
    if (!json) {
        return std::nullopt;
    }
    return buildFromJson(*json, build);
}

// Who keeps a stored file: the clock that stamps the name of a file moved aside, and the log
// source of that move.
struct StoredFileOwner {
    const WallClock& clock;
    std::string logSource;
};

// What a stored file held.
template <typename T>
struct StoredJson {
    std::optional<T> value;                        // none when missing or moved aside
    std::optional<std::string> movedAsideBecause;  // why it was moved aside
};

// Moves the unparsable file aside to its ".unreadable" sibling (moveUnreadableFileAside), stamped
// with the owner's clock and logged under its source. Throws FileError when that fails.
void moveUnparsableFileAside(const std::filesystem::path& file, const StoredFileOwner& owner,
                             const std::string& reason);

// Keeps a file that cannot be read aside as keepUnreadableAside does, stamped and logged as
// moveUnparsableFileAside; false when a folder stands in its place.
bool keepUnreadableFileAside(const std::filesystem::path& file, const StoredFileOwner& owner,
                             const std::string& reason);

// Reads a stored file through `build` (as readJsonFileAs, with the quicker way `fast` when one is
// given). One that is unparsable, or that cannot be read, is moved aside first, so the caller
// starts empty and its next write keeps the earlier bytes. Throws FileError when a folder stands
// in the file's place (left alone and logged) or the file cannot be moved aside: then nothing may
// write over it.
template <typename Build, typename... Fast>
auto readStoredJsonFile(const std::filesystem::path& file, Build build,
                        const StoredFileOwner& owner, Fast... fast)
    -> StoredJson<std::invoke_result_t<Build, const Json&>> {
    static_assert(sizeof...(Fast) <= 1, "at most one quicker way");
    try {
        return {readJsonFileAs(file, build, fast...), std::nullopt};
    } catch (const UnparsableFile& error) {
        moveUnparsableFileAside(file, owner, error.what());
        return {std::nullopt, error.what()};
    } catch (const FileError& error) {
        if (!keepUnreadableFileAside(file, owner, error.what())) {
            throw;
        }
        return {std::nullopt, error.what()};
    }
}

// Creates the missing parent folders and writes the JSON without indentation over the file, in
// one atomic step. Throws FileError.
void writeJsonFile(const std::filesystem::path& file, const Json& content);
// The same for JSON text written by a JsonTextWriter.
void writeJsonFile(const std::filesystem::path& file, const JsonTextWriter& content);

// Deletes the file when it exists and then syncs its folder (syncFolderOf), so the removal is
// durable when this returns. Throws FileError when the file stays, NotDurableError when it is
// gone but its folder could not be synced.
void removeFileIfPresent(const std::filesystem::path& file);

}  // namespace trainer
