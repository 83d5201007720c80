#pragma once

// Telling, before anything is written, whether this process may save into a tree of folders:
// a tree left to another account (as by a start through sudo) would fail every later save.

#include <filesystem>
#include <optional>
#include <string>

namespace trainer {

struct UnwritableFolder {
    std::filesystem::path folder;
    std::string reason;  // the system's, such as "Permission denied"
};

// The first folder of the tree, the tree's own folder first and then every folder below it
// (links are not followed), in which this process may not make a file. Writes nothing and leaves
// no name behind. A full disk is no reason here: the saves say so when they fail.
std::optional<UnwritableFolder> firstUnwritableFolder(const std::filesystem::path& tree);

}  // namespace trainer
