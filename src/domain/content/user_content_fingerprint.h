#pragma once

// A short value standing for the bytes of a quiz's user content files, so that a caller can tell
// that the files still hold what it last read without reading and parsing them again.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string_view>

namespace trainer {

// Equal for two calls exactly when the four content files of the stem in the folder hold the
// same bytes (a missing file counts as missing, not as empty); none when one exists but cannot be
// read, so that nothing is taken as unchanged.
std::optional<std::size_t> userContentFingerprint(const std::filesystem::path& quizFolder,
                                                  std::string_view stem);

}  // namespace trainer
