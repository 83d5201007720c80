#pragma once

// Clearing away the temporary files that saves stopped before their rename (a kill, a power
// loss) left beside their targets; the atomic writer never reuses them, so they would pile up.

#include <filesystem>
#include <string>

namespace trainer {

// Whether the name is one the atomic writer gives its temporary files: any name + ".tmp-" +
// digits + "-" + digits.
bool isLeftTemporaryName(const std::string& fileName);

// Removes every file or link under folder, its subfolders included, whose name is such a name;
// links are removed, never followed. Only for the one live copy of the program on the folder,
// while it holds the folder's lock: no other save can be under way there. What cannot be removed
// is logged and passed over. Returns how many were removed.
int removeLeftTemporaries(const std::filesystem::path& folder);

}  // namespace trainer
