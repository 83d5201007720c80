#include "domain/support/folder_sync.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <mutex>

#include "domain/support/file_error.h"

namespace trainer {
namespace {

struct InstalledSyncer {
    std::mutex mutex;
    FolderSyncer syncer = syncFolderToDisk;
};

InstalledSyncer& installed() {
    static InstalledSyncer syncer;
    return syncer;
}

// What these say is that the file system keeps no folder state to sync, not that a change was
// lost.
bool cannotSyncFolders(int error) {
    return error == EINVAL || error == ENOTSUP || error == EOPNOTSUPP;
}

}  // namespace

void syncFolderOf(const std::filesystem::path& entry) {
    FolderSyncer syncer;
    {
        const std::lock_guard lock(installed().mutex);
        syncer = installed().syncer;
    }
    const std::filesystem::path folder = entry.parent_path();
    const int error = syncer(folder.empty() ? std::filesystem::path(".") : folder);
    if (error != 0 && !cannotSyncFolders(error)) {
        throw FileError("sync the folder of", entry, std::strerror(error));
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
    const std::lock_guard lock(installed().mutex);
    FolderSyncer previous = std::move(installed().syncer);
    installed().syncer = syncer ? std::move(syncer) : FolderSyncer(syncFolderToDisk);
    return previous;
}

}  // namespace trainer
