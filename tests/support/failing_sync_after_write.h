#pragma once

// Makes the folder sync right after one write of one file fail, as a disk that breaks at that
// moment would: that file is replaced, but not known to survive a power loss, while every other
// write and sync of the process goes to disk as usual.

#include <atomic>
#include <memory>
#include <string>

#include "tests/support/failing_writes.h"
#include "tests/support/recorded_folder_syncs.h"

namespace trainer::testing {

class FailingSyncAfterWrite {
public:
    // `fileName`: the name of the file, without its folder; `write`: which of its writes from
    // now on, counting from 1.
    explicit FailingSyncAfterWrite(std::string fileName, int write = 1);

    // Whether that sync was asked for, and so failed.
    bool failed() const { return *m_failed; }

private:
    // Set while the file's write is under way, so that the sync of its rename is the one asked.
    std::shared_ptr<std::atomic<bool>> m_armed = std::make_shared<std::atomic<bool>>(false);
    std::shared_ptr<std::atomic<bool>> m_failed = std::make_shared<std::atomic<bool>>(false);
    FailingWrites m_writes;
    RecordedFolderSyncs m_syncs;
};

}  // namespace trainer::testing
