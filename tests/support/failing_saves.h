#pragma once

// The two ways a save fails, for tables of cases: the write fails before the rename, so the file
// stays as it was (a full disk), or the folder sync after the rename or removal fails, so the
// change stands but is not known to survive a power loss (a broken disk).

#include <cerrno>
#include <optional>
#include <ostream>

#include "tests/support/failing_writes.h"
#include "tests/support/recorded_folder_syncs.h"

namespace trainer::testing {

enum class SaveFailure { fileNotReplaced, folderNotSynced };

inline const char* nameOf(SaveFailure failure) {
    return failure == SaveFailure::fileNotReplaced ? "FileNotReplaced" : "FolderNotSynced";
}

inline void PrintTo(SaveFailure failure, std::ostream* out) {
    *out << nameOf(failure);
}

// Every write, or every folder sync, of the whole process fails while it lives.
class FailingSaves {
public:
    explicit FailingSaves(SaveFailure failure) {
        if (failure == SaveFailure::fileNotReplaced) {
            m_writes.emplace(FailingWrites::all());
        } else {
            m_syncs.emplace(RecordedFolderSyncs::failingWith(EIO));
        }
    }

private:
    std::optional<FailingWrites> m_writes;
    std::optional<RecordedFolderSyncs> m_syncs;
};

}  // namespace trainer::testing
