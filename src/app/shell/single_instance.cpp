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

namespace trainer {
namespace {

constexpr int kOpenFlags = O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW;

// A lock file that cannot be opened (no permission, a link) was not left by a copy of the
// trainer, which makes it a plain file it can open again.
bool isForeignLockFile(int error) {
    return error == EACCES || error == EPERM || error == ELOOP;
}

// The holder's process id, for whoever looks at the file. Not needed for the lock: on a full
// disk the file simply stays as it is.
void recordHolder(int descriptor) {
    const std::string pid = std::to_string(::getpid()) + "\n";
    if (::ftruncate(descriptor, 0) == 0) {
        [[maybe_unused]] const ssize_t written = ::write(descriptor, pid.data(), pid.size());
    }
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
    m_failure.reset();
    try {
        createFolders(m_dataFolder);
    } catch (const FileError& error) {
        m_failure = error.cause();
        return false;
    }
    const int descriptor = openLockFile();
    if (descriptor < 0) {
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
    const int descriptor = ::open(m_lockFile.c_str(), kOpenFlags, 0644);
    if (descriptor >= 0 || !isForeignLockFile(errno)) {
        return descriptor;
    }
    if (::unlink(m_lockFile.c_str()) != 0) {
        return -1;
    }
    return ::open(m_lockFile.c_str(), kOpenFlags | O_EXCL, 0644);
}

bool holdDocumentsFolder(SingleInstanceLock& lock, const QString& title,
                         const Localisation& localisation) {
    if (lock.tryAcquire()) {
        // Held, so no other copy saves here: what stopped saves left can go.
        removeLeftTemporaries(lock.dataFolder());
        return true;
    }
    const auto& failure = lock.failure();
    const QString text = failure ? localisation.tr("app.lockFailed", toQString(lock.dataFolder()),
                                                   QString::fromStdString(*failure))
                                 : localisation.tr("app.alreadyRunning");
    QMessageBox message(QMessageBox::Warning, title, text, QMessageBox::Ok);
    message.setObjectName(failure ? "lockFailedMessageBox" : "alreadyRunningMessageBox");
    message.exec();
    return false;
}

}  // namespace trainer
