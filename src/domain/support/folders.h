#pragma once

// Creating the folders that the program writes into.

#include <filesystem>

namespace trainer {

// Creates the folder with its missing parents; a FileError ("create folder") when it cannot.
void createFolders(const std::filesystem::path& folder);

}  // namespace trainer
