#pragma once

// Creating the folders that the program writes into, so that they survive a power loss.

#include <filesystem>

namespace trainer {

// Creates the folder with its missing parents, one level after the other, and syncs the folder
// that holds each new level (syncFolderOf) before creating the next. Throws FileError ("create
// folder", naming `folder`) when a level cannot be created or something other than a folder
// stands in its way, and the FileError of syncFolderOf when a new level cannot be made durable;
// that level is then removed again, so the next call makes and syncs it anew.
// A folder that exists already costs no sync.
void createFolders(const std::filesystem::path& folder);

}  // namespace trainer
