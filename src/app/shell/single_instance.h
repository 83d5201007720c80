#pragma once

// One live copy of the trainer per documents folder: two copies would write the same files,
// losing runs and unlocks. The copy that starts first holds a lock on the file "trainer.lock" in
// the data folder while it runs; a later start on the same folder is told.

#include <QString>
#include <filesystem>
#include <optional>
#include <string>

namespace trainer {

class Localisation;

class SingleInstanceLock {
public:
    explicit SingleInstanceLock(const std::filesystem::path& documentsFolder);
    ~SingleInstanceLock();
    SingleInstanceLock(const SingleInstanceLock&) = delete;
    SingleInstanceLock& operator=(const SingleInstanceLock&) = delete;

    const std::filesystem::path& dataFolder() const { return m_dataFolder; }

    // True when this process holds the lock now. False while another live copy holds it, or
    // when no lock could be made (then failure() says why), or when this user may not write the
    // data folder or a folder below it (then unwritableFolder() names it), where every save
    // would fail. Such a start writes nothing. The system drops the lock of a copy that ends, so a
    // lock file left behind, whatever it holds, is taken over; taking it needs no room on the
    // disk. A lock file this user may not write is locked read-only, so a copy of another user
    // is seen; only one that cannot be opened at all, or a link, is replaced. Creates the data
    // folder when it is missing.
    bool tryAcquire();

    // The system's reason why the last try could make no lock, or why the folder it names
    // cannot be written; none when it got the lock or another copy holds it.
    const std::optional<std::string>& failure() const { return m_failure; }
    // Whether that reason is a folder standing where the lock file belongs.
    bool folderAtLockFile() const { return m_folderAtLockFile; }
    // The folder that this user may not write, when that is the reason.
    const std::optional<std::filesystem::path>& unwritableFolder() const {
        return m_unwritableFolder;
    }
    const std::filesystem::path& lockFile() const { return m_lockFile; }

private:
    int openLockFile() const;
    // Opens only a lock file that exists, and read-only.
    bool isHeldByAnotherCopy() const;

    std::filesystem::path m_dataFolder;
    std::filesystem::path m_lockFile;
    int m_descriptor = -1;
    std::optional<std::string> m_failure;
    bool m_folderAtLockFile = false;
    std::optional<std::filesystem::path> m_unwritableFolder;
};

// Takes the lock. When another copy holds it, no lock can be made, or the data folder cannot be
// written, says so in a dialog titled `title`, in the interface language (naming the folder and
// the reason when no lock could be made or a folder cannot be written, or the lock file when a
// folder stands there), and returns false: the caller ends without writing anything.
bool holdDocumentsFolder(SingleInstanceLock& lock, const QString& title,
                         const Localisation& localisation);

}  // namespace trainer
