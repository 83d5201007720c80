#pragma once

// Where the program's removals of the files it stores go: to the file system, unless a test put
// in a remover that fails as a broken disk does.

#include <filesystem>
#include <functional>
#include <system_error>

namespace trainer {

// Removes the file (never what a link there points to): true when it was removed, false when
// none stood there; `error` is set when the removal failed.
using FileRemover = std::function<bool(const std::filesystem::path&, std::error_code&)>;

// Hands the removal to the current FileRemover, std::filesystem::remove unless a test put another
// in place.
bool removeStoredFile(const std::filesystem::path& file, std::error_code& error);

// Replaces the remover and returns the previous one. An empty remover restores the standard one.
FileRemover setFileRemover(FileRemover remover);

}  // namespace trainer
