/*
 * Syncs the folder that holds a changed entry through a process-wide replaceable syncer, which
 * starts as syncFolderToDisk. syncFolderOf turns a failing errno into FileError unless it only
 * says that folders cannot be synced; syncFolderAfterChange rethrows that same failure as
 * NotDurableError, for a change that already stands.
 */
#include "domain/support/folder_sync.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "domain/support/file_error.h"
#include "domain/support/replaceable_function.h"

namespace trainer {
namespace {

ReplaceableFunction<int(const std::filesystem::path&)>& installedSyncer() {
    static ReplaceableFunction<int(const std::filesystem::path&)> syncer(syncFolderToDisk);
    return syncer;
}

// What these say is that the file system keeps no folder state to sync, not that a change was
// lost.
bool cannotSyncFolders(int error) {
    return error == EINVAL || error == ENOTSUP || error == EOPNOTSUPP;
}

}  // namespace

void syncFolderOf(const std::filesystem::path& entry) {
    const std::filesystem::path folder = entry.parent_path();
    const int error =
        installedSyncer().current()(folder.empty() ? std::filesystem::path(".") : folder);
    if (error != 0 && !cannotSyncFolders(error)) {
        throw FileError("sync the folder of", entry, std::strerror(error));
    }
}

void syncFolderAfterChange(const std::filesystem::path& entry) {
    try {
        syncFolderOf(entry);
    } catch (const FileError& error) {
        // Same operation, path and cause, so the message stays the same; only the type tells the
        // caller that the change stands.
        throw NotDurableError(error.operation(), error.path(), error.cause());
    }
}

int syncFolderToDisk(const std::filesystem::path& folder) {
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) {
        return errno;
    }
    const int error = ::fsync(descriptor) == 0 ? 0 : errno;
    ::close(descriptor);
    return error;
}

FolderSyncer setFolderSyncer(FolderSyncer syncer) {
    return installedSyncer().replace(std::move(syncer));
}

}  // namespace trainer
