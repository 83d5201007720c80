#include "domain/support/folders.h"

#include <algorithm>
#include <system_error>
#include <vector>

#include "domain/support/file_error.h"
#include "domain/support/folder_sync.h"

namespace trainer {
namespace {

// The levels of the folder that do not exist yet, the outermost first. Throws FileError when the
// innermost level that exists is not a folder.
std::vector<std::filesystem::path> missingLevels(const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> missing;
    for (std::filesystem::path level = folder;; level = level.parent_path()) {
        std::error_code error;
        const std::filesystem::file_status status =
            std::filesystem::status(level.empty() ? "." : level, error);
        const bool outermost = level.empty() || level == level.parent_path();
        if (status.type() != std::filesystem::file_type::not_found || outermost) {
            if (!std::filesystem::is_directory(status)) {
                throw FileError(
                    "create folder", folder,
                    (error ? error : std::make_error_code(std::errc::not_a_directory)).message());
            }
            break;
        }
        missing.push_back(level);
    }
    std::ranges::reverse(missing);
    return missing;
}

}  // namespace

void createFolders(const std::filesystem::path& folder) {
    for (const std::filesystem::path& level : missingLevels(folder)) {
        std::error_code error;
        const bool created = std::filesystem::create_directory(level, error);
        if (error) {
            throw FileError("create folder", folder, error.message());
        }
        try {
            // Also when another thread made the level meanwhile: this save needs it durable now.
            syncFolderOf(level);
        } catch (const FileError&) {
            // Gone again (while still empty), so that the next save makes it anew and syncs it,
            // instead of taking it for a durable folder.
            if (created) {
                std::filesystem::remove(level, error);
            }
            throw;
        }
    }
}

}  // namespace trainer
