#pragma once

// One live copy of the trainer per documents folder: two copies would write the same files and
// the same ".tmp" names, losing runs and unlocks. The copy that starts first holds the lock file
// "trainer.lock" in the data folder while it runs; a later start on the same folder is told.

#include <QLockFile>
#include <QString>
#include <filesystem>

namespace trainer {

class SingleInstanceLock {
public:
    explicit SingleInstanceLock(const std::filesystem::path& documentsFolder);

    // True when this process holds the lock now. False while another live copy holds it; a lock
    // left by a copy that ended is taken over. Creates the data folder only when it is missing.
    bool tryAcquire();

private:
    std::filesystem::path m_dataFolder;
    QLockFile m_lock;
};

// Takes the lock. When another copy holds it, shows the text (that the trainer is already
// running) in a dialog titled `title` and returns false: the caller ends without writing
// anything.
bool holdDocumentsFolder(SingleInstanceLock& lock, const QString& title, const QString& text);

}  // namespace trainer
