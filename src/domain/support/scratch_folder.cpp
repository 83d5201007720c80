#include "domain/support/scratch_folder.h"

#include <random>
#include <stdexcept>
#include <string>

namespace trainer {

ScratchFolder::ScratchFolder(std::string_view prefix, const std::filesystem::path& base) {
    std::random_device random;
    // A name that is taken already is drawn again; a folder that cannot be made at all fails.
    for (int attempt = 0; attempt < 100; ++attempt) {
        auto candidate = base / (std::string(prefix) + std::to_string(random()));
        if (std::filesystem::create_directory(candidate)) {
            m_path = std::move(candidate);
            return;
        }
    }
    throw std::runtime_error("Could not create a scratch folder");
}

ScratchFolder::~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

}  // namespace trainer
