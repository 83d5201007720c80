#pragma once

// Keeps a stored file that exists but cannot be parsed: it is moved aside before anything writes
// a fresh one, so nothing is silently overwritten.

#include <filesystem>
#include <string>
#include <string_view>

namespace trainer {

// Renames file to the sibling file + ".unreadable-" + timeText, with every character of timeText
// other than ASCII letters, digits, "-" and "_" turned into "-" (so "2024-03-07T10:15:00" gives
// "stats.json.unreadable-2024-03-07T10-15-00"); when that name is taken, "-2", "-3", ... is added.
// Logs the move as severe under logSource with the reason, and returns the new path. Throws
// FileError when the move fails; the caller must then not write a fresh file.
std::filesystem::path moveUnreadableFileAside(const std::filesystem::path& file,
                                              std::string_view timeText,
                                              const std::string& logSource,
                                              const std::string& reason);

// A stored file that exists but cannot be read is kept as one that cannot be parsed: moved aside
// (moveUnreadableFileAside) and true. A folder that stands in its place is left alone, named in a
// severe log line, and false: nothing can be written over it either. Throws FileError when the
// move fails.
bool keepUnreadableAside(const std::filesystem::path& file, std::string_view timeText,
                         const std::string& logSource, const std::string& reason);

// Whether a folder itself, not a link to one, stands at the path: what keepUnreadableAside leaves.
bool isFolderInPlace(const std::filesystem::path& file);

}  // namespace trainer
