#include "app/shell/single_instance.h"

#include <QMessageBox>

#include "app/shell/platform_paths.h"

namespace trainer {

SingleInstanceLock::SingleInstanceLock(const std::filesystem::path& documentsFolder)
    : m_dataFolder(documentsFolder / "data"), m_lock(toQString(m_dataFolder / "trainer.lock")) {
    // Only a lock whose process has ended is stale: the trainer holds it for as long as it runs.
    m_lock.setStaleLockTime(0);
}

bool SingleInstanceLock::tryAcquire() {
    if (m_lock.isLocked()) {
        return true;
    }
    std::error_code ignored;
    if (!std::filesystem::exists(m_dataFolder, ignored)) {
        std::filesystem::create_directories(m_dataFolder, ignored);
    }
    return m_lock.tryLock(0);
}

bool holdDocumentsFolder(SingleInstanceLock& lock, const QString& title, const QString& text) {
    if (lock.tryAcquire()) {
        return true;
    }
    QMessageBox message(QMessageBox::Warning, title, text, QMessageBox::Ok);
    message.setObjectName("alreadyRunningMessageBox");
    message.exec();
    return false;
}

}  // namespace trainer
