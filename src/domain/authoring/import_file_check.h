#pragma once

// What makes an import file unfit before its rows are read: a size too large to read whole, or
// UTF-16 text, which the import, reading UTF-8, would take for a file without its columns.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace trainer {

// The largest import file, read whole into memory: 20 MB.
inline constexpr std::uint64_t kImportFileByteLimit = 20 * 1024 * 1024;
inline constexpr std::string_view kImportFileLimitText = "20 MB";

inline bool exceedsImportLimit(std::uint64_t size) {
    return size > kImportFileByteLimit;
}

// "UTF-16LE" or "UTF-16BE" when the bytes are UTF-16 text: they start with its byte-order mark,
// or every other byte of their start is zero; none otherwise.
std::optional<std::string> utf16EncodingOf(std::string_view bytes);

}  // namespace trainer
