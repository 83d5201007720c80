#pragma once

// Keeps a file name that comes from data (a quiz name, a document name, a language code, a help
// topic, an image name) inside the folder it is meant for.

#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string_view>

namespace trainer {

// The longest file name, in bytes of UTF-8, that the file systems the program runs on all take
// (255 bytes on Linux; 255 UTF-16 units on Windows, which never need more than the bytes).
inline constexpr std::size_t kMaxFileNameBytes = 255;

class UnsafeFileName : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// True for one plain name component: valid UTF-8, not empty, not made of dots alone ("." and
// ".." among them), and free of separators ("/" and "\"), drive letters and streams (":"), the
// other characters Windows forbids in names (< > " | ? *) and control characters.
bool isSafeFileName(std::string_view name);

// folder / name; throws UnsafeFileName when the name is not one plain component.
std::filesystem::path pathInFolder(const std::filesystem::path& folder, std::string_view name);

}  // namespace trainer
