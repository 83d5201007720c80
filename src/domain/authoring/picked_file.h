#pragma once

// A file that the user picked to import from: its name and its whole content as bytes.

#include <string>

namespace trainer {

struct PickedFile {
    std::string name;
    std::string bytes;
};

}  // namespace trainer
