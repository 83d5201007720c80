#include "domain/support/folders.h"

#include "domain/support/file_error.h"

namespace trainer {

void createFolders(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        throw FileError("create folder", folder, error.message());
    }
}

}  // namespace trainer
