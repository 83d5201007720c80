#pragma once

// Makes the Nth file operation of the whole process fail while it lives, as a disk that breaks
// at one moment would. Writes, removals of stored files that exist and folder syncs are counted
// together, in the order they are asked for: a write that is the Nth fails before anything
// changes, as FailingWrites makes it; a removal that is the Nth fails with EIO and leaves the
// file; a folder sync that is the Nth fails with EIO, as RecordedFolderSyncs makes it. A write or
// removal that passes goes to disk, so the folder sync after it is counted as the next operation.
// A sweep raises N until a run asks for fewer than N operations.

#include <cerrno>
#include <filesystem>
#include <mutex>
#include <string>

#include "domain/support/file_remover.h"
#include "tests/support/failing_writes.h"
#include "tests/support/recorded_folder_syncs.h"

namespace trainer::testing {

class FailingFileOperation {
public:
    // `number` counts from 1; `writeError` is the errno that the failing write reports.
    explicit FailingFileOperation(int number, int writeError = ENOSPC);
    ~FailingFileOperation();
    FailingFileOperation(const FailingFileOperation&) = delete;
    FailingFileOperation& operator=(const FailingFileOperation&) = delete;

    // How many operations were asked for so far, the failing one included.
    int operations() const;
    // Whether the Nth operation was asked for, and so failed.
    bool failed() const { return operations() >= m_number; }
    // The operation that failed, such as "write quiz_8_sessions.json", "remove
    // quiz_8_daily.json" or "sync the folder results"; empty while none did.
    std::string failedOperation() const;

private:
    // Counts the operation on `path`; true when it is the Nth.
    bool countOne(const char* operation, const std::filesystem::path& path);

    const int m_number;
    mutable std::mutex m_mutex;  // saves may come from several threads
    int m_operations = 0;
    std::string m_failedOperation;
    FailingWrites m_writes;
    RecordedFolderSyncs m_syncs;
    FileRemover m_previousRemover;
};

}  // namespace trainer::testing
