#pragma once

// Reads a whole file into memory.

#include <filesystem>
#include <string>

namespace trainer {

// The file's bytes; throws FileError when it cannot be opened or read.
std::string readFileBytes(const std::filesystem::path& path);

}  // namespace trainer
