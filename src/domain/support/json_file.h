#pragma once

// The JSON files that managers own: read whole and strictly, told apart as missing, unreadable
// (an I/O failure) or unparsable, and written whole through the atomic writer.

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <type_traits>

#include "support/json_reading.h"

namespace trainer {

// A file that exists and was read but whose content is not what it should be. Such a file is
// moved aside (moveUnreadableFileAside) before anything writes a fresh one.
class UnparsableFile : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The file's JSON; none when the file does not exist. Throws FileError when it cannot be read and
// UnparsableFile when its text is not JSON.
std::optional<Json> readJsonFile(const std::filesystem::path& file);

// What `build` makes of the file's JSON; none when the file does not exist. A JsonReadError of
// `build` becomes UnparsableFile; FileError passes through.
template <typename Build>
auto readJsonFileAs(const std::filesystem::path& file, Build build)
    -> std::optional<std::invoke_result_t<Build, const Json&>> {
    const std::optional<Json> json = readJsonFile(file);
    if (!json) {
        return std::nullopt;
    }
    try {
        return build(*json);
    } catch (const JsonReadError& error) {
        throw UnparsableFile(error.what());
    }
}

// Creates the missing parent folders and writes the JSON without indentation over the file, in
// one atomic step. Throws FileError.
void writeJsonFile(const std::filesystem::path& file, const Json& content);

// Deletes the file when it exists. Throws FileError when that fails.
void removeFileIfPresent(const std::filesystem::path& file);

}  // namespace trainer
