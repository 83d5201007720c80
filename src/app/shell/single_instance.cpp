#include "app/shell/single_instance.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QMessageBox>
#include <cerrno>
#include <cstring>

#include "app/shell/localisation.h"
#include "app/shell/platform_paths.h"
#include "domain/support/file_error.h"
#include "domain/support/folders.h"
#include "domain/support/left_temporaries.h"
#include "domain/support/writable_folders.h"

namespace trainer {
namespace {

constexpr int kOpenFlags = O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW;
// flock needs no write access. O_NONBLOCK: something other than a file there must not stop the
// start.
constexpr int kReadOnlyFlags = O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK;

bool isRefused(int error) {
    return error == EACCES || error == EPERM;
}

// A lock file that cannot be opened at all, or a link, was not left by a copy of the trainer,
// which makes it a plain file it can open again.
bool isForeignLockFile(int error) {
    return isRefused(error) || error == ELOOP;
}

// The holder's process id, for whoever looks at the file. Not needed for the lock: on a full
// disk, or on a lock file opened read-only, the file simply stays as it is.
void recordHolder(int descriptor) {
    const std::string pid = std::to_string(::getpid()) + "\n";
    if (::ftruncate(descriptor, 0) == 0) {
        [[maybe_unused]] const ssize_t written = ::write(descriptor, pid.data(), pid.size());
    }
}

// Why this start ends, in the interface language.
QString refusalText(const SingleInstanceLock& lock, const Localisation& localisation) {
    if (!lock.failure()) {
        return localisation.tr("app.alreadyRunning");
    }
    // The system's "Is a directory" with the data folder's name would point at a folder that is
    // fine.
    if (lock.folderAtLockFile()) {
        return localisation.tr("app.folderAtLockFile", toQString(lock.lockFile()));
    }
    if (lock.unwritableFolder()) {
        return localisation.tr("app.dataFolderNotWritable", toQString(*lock.unwritableFolder()),
                               QString::fromStdString(*lock.failure()));
    }
    return localisation.tr("app.lockFailed", toQString(lock.dataFolder()),
                           QString::fromStdString(*lock.failure()));
}

}  // namespace

SingleInstanceLock::SingleInstanceLock(const std::filesystem::path& documentsFolder)
    : m_dataFolder(documentsFolder / "data"), m_lockFile(m_dataFolder / "trainer.lock") {}

SingleInstanceLock::~SingleInstanceLock() {
    // The file stays: a copy that opened it meanwhile then still locks the one file.
    if (m_descriptor >= 0) {
        ::close(m_descriptor);
    }
}

bool SingleInstanceLock::tryAcquire() {
    if (m_descriptor >= 0) {
        return true;
    }
    m_folderAtLockFile = false;
    m_unwritableFolder.reset();
    m_failure.reset();
    try {
        createFolders(m_dataFolder);
    } catch (const FileError& error) {
        m_failure = error.cause();
        return false;
    }
    // Before the lock, which could make its file: a start that is refused writes nothing. A copy
    // that holds the lock still means "already running".
    if (auto unwritable = firstUnwritableFolder(m_dataFolder)) {
        if (!isHeldByAnotherCopy()) {
            m_unwritableFolder = std::move(unwritable->folder);
            m_failure = std::move(unwritable->reason);
        }
        return false;
    }
    const int descriptor = openLockFile();
    if (descriptor < 0) {
        m_folderAtLockFile = errno == EISDIR;
        m_failure = std::strerror(errno);
        return false;
    }
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        const int cause = errno;
        ::close(descriptor);
        if (cause != EWOULDBLOCK) {
            m_failure = std::strerror(cause);
        }
        return false;
    }
    m_descriptor = descriptor;
    recordHolder(descriptor);
    return true;
}

int SingleInstanceLock::openLockFile() const {
    int descriptor = ::open(m_lockFile.c_str(), kOpenFlags, 0644);
    if (descriptor < 0 && isRefused(errno)) {
        // Made by another user's copy, as after a start through sudo: that copy may hold it.
        const int writeError = errno;
        descriptor = ::open(m_lockFile.c_str(), kReadOnlyFlags);
        if (descriptor < 0 && errno == ENOENT) {
            errno = writeError;  // no file: the folder refused to make one
            return -1;
        }
    }
    if (descriptor >= 0 || !isForeignLockFile(errno)) {
        return descriptor;
    }
    if (::unlink(m_lockFile.c_str()) != 0) {
        return -1;
    }
    return ::open(m_lockFile.c_str(), kOpenFlags | O_EXCL, 0644);
}

bool SingleInstanceLock::isHeldByAnotherCopy() const {
    const int descriptor = ::open(m_lockFile.c_str(), kReadOnlyFlags);
    if (descriptor < 0) {
        return false;
    }
    const bool held = ::flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(descriptor);
    return held;
}

bool holdDocumentsFolder(SingleInstanceLock& lock, const QString& title,
                         const Localisation& localisation) {
    if (lock.tryAcquire()) {
        // Held, so no other copy saves here: what stopped saves left can go.
        removeLeftTemporaries(lock.dataFolder());
        return true;
    }
    QMessageBox message(QMessageBox::Warning, title, refusalText(lock, localisation),
                        QMessageBox::Ok);
    message.setObjectName(lock.failure() ? "lockFailedMessageBox" : "alreadyRunningMessageBox");
    message.exec();
    return false;
}

}  // namespace trainer
