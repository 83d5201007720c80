#pragma once

// A fresh, empty folder under the system's temporary folder (or another base folder), removed with
// everything in it when the object goes. For work that needs a throwaway documents folder (content
// checks, benchmarks).

#include <filesystem>
#include <string_view>

namespace trainer {

class ScratchFolder {
public:
    // The folder's name starts with the prefix and ends with a random number.
    explicit ScratchFolder(std::string_view prefix, const std::filesystem::path& base =
                                                        std::filesystem::temp_directory_path());
    ~ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

}  // namespace trainer
