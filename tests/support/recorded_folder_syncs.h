#pragma once

// Records every folder sync of the whole process while it lives, with the names the folder held
// at that moment, and makes chosen syncs fail as a broken disk would. The syncs that pass go to
// disk as usual.

#include <filesystem>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "domain/support/folder_sync.h"

namespace trainer::testing {

class RecordedFolderSyncs {
public:
    // The errno that the sync of the folder fails with; 0 lets it pass.
    using Rule = std::function<int(const std::filesystem::path& folder)>;

    explicit RecordedFolderSyncs(Rule failure = failingWith(0));
    ~RecordedFolderSyncs();
    RecordedFolderSyncs(const RecordedFolderSyncs&) = delete;
    RecordedFolderSyncs& operator=(const RecordedFolderSyncs&) = delete;

    // Every sync fails with the errno (none for 0).
    static Rule failingWith(int error);

    // Whether the folder that holds `entry` was synced while `entry` stood in it.
    bool syncedWith(const std::filesystem::path& entry) const;
    // Whether the folder that holds `entry` was synced while `entry` was gone from it.
    bool syncedWithout(const std::filesystem::path& entry) const;
    // How many syncs were asked for.
    std::size_t count() const;

private:
    struct Sync {
        std::filesystem::path folder;
        std::set<std::string> names;
    };

    bool synced(const std::filesystem::path& entry, bool present) const;

    mutable std::mutex m_mutex;  // saves may come from several threads
    FolderSyncer m_previous;
    std::vector<Sync> m_syncs;
};

}  // namespace trainer::testing
