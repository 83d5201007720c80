#pragma once

// Making a change to a folder's entries durable: a file renamed into place or removed, or a
// folder created, survives a power loss only once the folder that holds it is synced too.

#include <filesystem>
#include <functional>

namespace trainer {

// Syncs the folder that holds `entry` through the current FolderSyncer, after `entry` was
// renamed into place, removed or created there. Throws FileError ("sync the folder of", naming
// `entry`) when that fails; a file system that cannot sync folders at all (EINVAL, ENOTSUP,
// EOPNOTSUPP) is no failure.
void syncFolderOf(const std::filesystem::path& entry);

// syncFolderOf for a change that already stands (a file renamed into place or removed): its
// failure throws NotDurableError, as the change is made but not known to survive a power loss.
void syncFolderAfterChange(const std::filesystem::path& entry);

// Opens the folder and syncs it to disk: 0 when that worked, else the errno of the failing call.
int syncFolderToDisk(const std::filesystem::path& folder);

// Where syncFolderOf sends every sync of the process, as an errno (0 for success). Tests put in
// one that records the folders, or one that fails as a broken disk does.
using FolderSyncer = std::function<int(const std::filesystem::path& folder)>;

// Replaces the syncer and returns the previous one. An empty syncer restores syncFolderToDisk.
FolderSyncer setFolderSyncer(FolderSyncer syncer);

}  // namespace trainer
