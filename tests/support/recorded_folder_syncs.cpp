/*
 * Installs, for its lifetime, a folder syncer that records each sync with a listing of the folder.
 * The syncer then applies the failure rule and otherwise forwards to the real sync. The queries
 * search those records under the same mutex, and the destructor puts the previous syncer back.
 */
#include "tests/support/recorded_folder_syncs.h"

#include <algorithm>

namespace trainer::testing {
namespace {

std::set<std::string> namesIn(const std::filesystem::path& folder) {
    std::set<std::string> names;
    std::error_code error;
    // Listing stops at the first error, so a folder that cannot be read is recorded with an empty
    // or partial set instead of throwing.
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end;
         it.increment(error)) {
        names.insert(it->path().filename().string());
    }
    return names;
}

}  // namespace

RecordedFolderSyncs::RecordedFolderSyncs(Rule failure) {
    m_previous =
        setFolderSyncer([this, failure = std::move(failure)](const std::filesystem::path& folder) {
            // Recording, the rule and the real sync all run under the lock, so concurrent syncs
            // are handled one at a time.
            const std::lock_guard lock(m_mutex);
            m_syncs.push_back({folder, namesIn(folder)});
            const int error = failure(folder);
            // A nonzero rule result is returned without touching the disk.
            return error != 0 ? error : syncFolderToDisk(folder);
        });
}

RecordedFolderSyncs::~RecordedFolderSyncs() {
    setFolderSyncer(std::move(m_previous));
}

RecordedFolderSyncs::Rule RecordedFolderSyncs::failingWith(int error) {
    return [error](const std::filesystem::path&) { return error; };
}

bool RecordedFolderSyncs::syncedWith(const std::filesystem::path& entry) const {
    return synced(entry, true);
}

bool RecordedFolderSyncs::syncedWithout(const std::filesystem::path& entry) const {
    return synced(entry, false);
}

std::size_t RecordedFolderSyncs::count() const {
    const std::lock_guard lock(m_mutex);
    return m_syncs.size();
}

bool RecordedFolderSyncs::synced(const std::filesystem::path& entry, bool present) const {
    const std::lock_guard lock(m_mutex);
    const std::string name = entry.filename().string();
    return std::ranges::any_of(m_syncs, [&](const Sync& sync) {
        // Only syncs of the entry's own parent folder count, compared as paths; a sync of another
        // folder that holds the same name does not.
        return sync.folder == entry.parent_path() && sync.names.contains(name) == present;
    });
}

}  // namespace trainer::testing
