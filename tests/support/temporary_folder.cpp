/*
 * Writes and reads whole files relative to the folder in binary mode, throwing std::runtime_error
 * on failure, and resolves fixture paths against the fixtures directory fixed at build time.
 */
#include "tests/support/temporary_folder.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace trainer::testing {

std::filesystem::path TemporaryFolder::write(const std::filesystem::path& relative,
                                             const std::string& content) const {
    const auto target = path() / relative;
    // create_directories does nothing when the parent already exists, so repeated writes into one
    // subfolder succeed.
    std::filesystem::create_directories(target.parent_path());
    std::ofstream out(target, std::ios::binary);
    out << content;
    // Checked after the write, so failing to open and failing to write both end in the throw.
    if (!out) {
        throw std::runtime_error("could not write " + target.string());
    }
    return target;
}

std::string TemporaryFolder::read(const std::filesystem::path& relative) const {
    std::ifstream in(path() / relative, std::ios::binary);
    if (!in) {
        throw std::runtime_error("could not read " + (path() / relative).string());
    }
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

std::filesystem::path fixturePath(const std::filesystem::path& relative) {
    return std::filesystem::path(TRAINER_TEST_FIXTURES_DIR) / relative;
}

}  // namespace trainer::testing
