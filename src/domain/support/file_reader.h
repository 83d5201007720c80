#pragma once

// Reads a file: whole into memory, or part by part.

#include <cstddef>
#include <filesystem>
#include <string>

#include "domain/support/text_parts.h"

namespace trainer {

// The file's bytes; throws FileError when it cannot be opened or read.
std::string readFileBytes(const std::filesystem::path& path);

// As readFileBytes, but a link at the path is refused (FileError), never read through: for names
// where whatever stands may have been put there by anyone.
std::string readFileBytesRefusingLinks(const std::filesystem::path& path);

// The file's bytes handed to the sink in parts of partSize bytes (the last may be shorter, and an
// empty file gives none); throws as readFileBytes.
void readFileInParts(const std::filesystem::path& path, std::size_t partSize,
                     const TextPartSink& onPart);

}  // namespace trainer
