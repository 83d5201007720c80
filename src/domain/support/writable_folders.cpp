#include "domain/support/writable_folders.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace trainer {
namespace {

// Errors that say the folder refuses this process, not that the disk lacks room or the file
// system lacks unnamed files.
bool isRefusal(int error) {
    return error == EACCES || error == EPERM || error == EROFS;
}

// The system's reason why this process may not make a file in the folder; none when it may.
std::optional<std::string> whyNotWritable(const std::filesystem::path& folder) {
    // An unnamed file needs the same rights as a named one, and is gone when closed.
    const int descriptor = ::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (descriptor >= 0) {
        ::close(descriptor);
        return std::nullopt;
    }
    if (isRefusal(errno)) {
        return std::strerror(errno);
    }
    // A file system without unnamed files, or a full one: the folder's rights decide.
    if (::faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0) {
        return std::strerror(errno);
    }
    return std::nullopt;
}

}  // namespace

std::optional<UnwritableFolder> firstUnwritableFolder(const std::filesystem::path& tree) {
    if (auto reason = whyNotWritable(tree)) {
        return UnwritableFolder{tree, std::move(*reason)};
    }
    std::error_code error;
    // A folder that cannot be looked into is still tested by its entry in its parent.
    std::filesystem::recursive_directory_iterator entries(
        tree, std::filesystem::directory_options::skip_permission_denied, error);
    for (const std::filesystem::recursive_directory_iterator end; !error && entries != end;
         entries.increment(error)) {
        std::error_code ignored;
        if (!std::filesystem::is_directory(entries->symlink_status(ignored))) {
            continue;
        }
        if (auto reason = whyNotWritable(entries->path())) {
            return UnwritableFolder{entries->path(), std::move(*reason)};
        }
    }
    return std::nullopt;
}

}  // namespace trainer
