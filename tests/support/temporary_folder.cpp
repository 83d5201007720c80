#include "support/temporary_folder.h"

#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>

namespace trainer::testing {

TemporaryFolder::TemporaryFolder() {
    std::random_device device;
    const auto base = std::filesystem::temp_directory_path();
    for (int attempt = 0; attempt < 100; ++attempt) {
        auto candidate = base / ("trainer-test-" + std::to_string(device()));
        if (std::filesystem::create_directory(candidate)) {
            m_path = candidate;
            return;
        }
    }
    throw std::runtime_error("could not create a temporary folder");
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(m_path, ignored);
}

std::filesystem::path TemporaryFolder::write(const std::filesystem::path& relative,
                                             const std::string& content) const {
    const auto target = m_path / relative;
    std::filesystem::create_directories(target.parent_path());
    std::ofstream out(target, std::ios::binary);
    out << content;
    if (!out) {
        throw std::runtime_error("could not write " + target.string());
    }
    return target;
}

std::string TemporaryFolder::read(const std::filesystem::path& relative) const {
    std::ifstream in(m_path / relative, std::ios::binary);
    if (!in) {
        throw std::runtime_error("could not read " + (m_path / relative).string());
    }
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

std::filesystem::path fixturePath(const std::filesystem::path& relative) {
    return std::filesystem::path(TRAINER_TEST_FIXTURES_DIR) / relative;
}

}  // namespace trainer::testing
