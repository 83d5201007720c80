#pragma once

// A fresh, empty folder for one test, removed with everything in it afterwards.

#include <filesystem>
#include <string>

#include "domain/support/scratch_folder.h"

namespace trainer::testing {

class TemporaryFolder {
public:
    TemporaryFolder() : m_folder("trainer-test-") {}
    // The folder below `base` instead of the system's temporary folder.
    explicit TemporaryFolder(const std::filesystem::path& base) : m_folder("trainer-test-", base) {}

    const std::filesystem::path& path() const { return m_folder.path(); }

    // Writes a file below the folder, creating parent folders; returns its path.
    std::filesystem::path write(const std::filesystem::path& relative,
                                const std::string& content) const;
    // The whole content of a file below the folder.
    std::string read(const std::filesystem::path& relative) const;

private:
    ScratchFolder m_folder;
};

// The path of a file in tests/fixtures.
std::filesystem::path fixturePath(const std::filesystem::path& relative);

}  // namespace trainer::testing
