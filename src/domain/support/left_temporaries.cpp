/*
 * Recognises and deletes the temporary files the atomic writer leaves when a save stops before its
 * rename. It walks a folder tree, removes every non-folder entry whose name has the writer's
 * temporary form, and logs each removal or failure under the writer's log source.
 */
#include "domain/support/left_temporaries.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <system_error>

#include "domain/support/log.h"
#include "domain/support/paths.h"

namespace trainer {
namespace {

const std::string kSource = "AtomicWriter";

bool allDigits(std::string_view text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

bool isLeftTemporaryName(const std::string& fileName) {
    // rfind takes the last marker. "progress.json.tmp-1234-5" leaves "1234-5", which is digits, a
    // dash, then digits, so it matches. A name that starts with ".tmp-" has no target before it
    // and is refused.
    const std::size_t marker = fileName.rfind(".tmp-");
    if (marker == std::string::npos || marker == 0) {
        return false;
    }
    const std::string_view rest = std::string_view(fileName).substr(marker + 5);
    // The first dash splits the rest. In "12-3-4" the part after it is "3-4", which is not all
    // digits, so the name is refused.
    const std::size_t dash = rest.find('-');
    return dash != std::string_view::npos && allDigits(rest.substr(0, dash)) &&
           allDigits(rest.substr(dash + 1));
}

int removeLeftTemporaries(const std::filesystem::path& folder) {
    int removed = 0;
    std::error_code error;
    // Links to folders are not followed, so nothing outside the folder is looked at.
    std::filesystem::recursive_directory_iterator entries(
        folder, std::filesystem::directory_options::skip_permission_denied, error);
    // The first error in the walk, including one from the constructor, ends the loop. Entries not
    // yet reached stay in place.
    for (const std::filesystem::recursive_directory_iterator end; !error && entries != end;
         entries.increment(error)) {
        const std::filesystem::directory_entry& entry = *entries;
        std::error_code ignored;
        // symlink_status makes a link to a folder count as a file, so it is matched by its name
        // and removed itself. A real folder is never removed, but the iterator still goes down
        // into it.
        if (std::filesystem::is_directory(entry.symlink_status(ignored))) {
            continue;
        }
        if (!isLeftTemporaryName(entry.path().filename().string())) {
            continue;
        }
        std::error_code removal;
        // False with no error means the file was already gone: it is neither counted nor logged.
        if (std::filesystem::remove(entry.path(), removal)) {
            ++removed;
            log::debug(kSource, "Removed " + pathToUtf8(entry.path()) + ", left by a stopped save");
        } else if (removal) {
            log::severe(kSource, "Could not remove " + pathToUtf8(entry.path()), removal.message());
        }
    }
    // A folder that does not exist has nothing to clear, so it is not reported.
    if (error && error != std::errc::no_such_file_or_directory) {
        log::severe(kSource, "Could not look through " + pathToUtf8(folder), error.message());
    }
    return removed;
}

}  // namespace trainer
