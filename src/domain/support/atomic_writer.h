#pragma once

// The one way the program replaces a file: the whole content goes to a ".tmp" sibling, is
// flushed to disk, and is renamed over the target in one step, so a reader sees the old file or
// the new one, never a part.

#include <filesystem>
#include <string_view>

namespace trainer {

// Writes content to target + ".tmp", syncs it and renames it over target. Throws FileError
// naming the operation and path on any failure; the old target is then left as it was and the
// temporary file is removed. The parent folder must exist.
void writeFileAtomically(const std::filesystem::path& target, std::string_view content);

}  // namespace trainer
