#pragma once

// The one way the program replaces a file: the whole content goes to a temporary sibling of its
// own, created new (never through a link or over another file), is flushed to disk, and is
// renamed over the target in one step, so a reader sees the old file or the new one, never a part.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string_view>

namespace trainer {

// Hands the write to the current FileWriter, writeFileToDisk unless a test put another in place.
void writeFileAtomically(const std::filesystem::path& target, std::string_view content);

// Writes content to a new temporary sibling of target, syncs it and renames it over target.
// Throws FileError naming the operation and the target, never the temporary name, on any
// failure; the old target is then left as it was and the temporary file is removed. The parent
// folder must exist. The sibling is target + ".tmp-" + the process id + "-" + n, for the first n
// from 1 to kTemporaryNames whose name is free: whatever stands at such a name (a link, a file a
// stopped save left) is passed over, never opened. After the rename the folder is synced
// (syncFolderOf); when that fails, the new file stands in place and NotDurableError says so: the
// save is not known to survive a power loss. Any other FileError leaves the target untouched.
void writeFileToDisk(const std::filesystem::path& target, std::string_view content);

inline constexpr int kTemporaryNames = 16;
// How many bytes longer than the target's name a temporary sibling's name may be: ".tmp-", a
// process id of up to 10 digits, "-" and n.
inline constexpr std::size_t kTemporaryNameExtraBytes = 5 + 10 + 1 + 2;

// Where writeFileAtomically sends every write of the process. Tests put in one that fails as a
// full disk does, or after some files.
using FileWriter = std::function<void(const std::filesystem::path&, std::string_view)>;

// Replaces the writer and returns the previous one. An empty writer restores writeFileToDisk.
FileWriter setFileWriter(FileWriter writer);

}  // namespace trainer
