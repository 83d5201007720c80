#pragma once

// The memory that loading a shipped quiz takes, measured in a fresh process: this program started
// again with kLoadMemoryOption, which loads the quiz once and reports its resident set before the
// load and its peak after it.

#include <cstddef>
#include <filesystem>
#include <string>

namespace trainer::bench {

inline constexpr std::string_view kLoadMemoryOption = "--load-memory";

struct LoadMemory {
    std::size_t residentBefore{};  // bytes
    std::size_t peak{};            // bytes, the whole process
};

// Starts `program` with kLoadMemoryOption, the assets folder and the stem, and reads its report.
// Throws std::runtime_error when the child fails.
LoadMemory measureLoadMemory(const std::filesystem::path& program,
                             const std::filesystem::path& assetsRoot, const std::string& stem);

// The child's side: loads the quiz, prints "<resident before> <peak>" in bytes; the exit code.
int reportLoadMemory(const std::filesystem::path& assetsRoot, const std::string& stem);

}  // namespace trainer::bench
