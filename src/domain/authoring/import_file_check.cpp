#include "domain/authoring/import_file_check.h"

#include <algorithm>

namespace trainer {
namespace {

// Enough of the start to tell text of zero high bytes from text that merely holds one zero.
constexpr std::size_t kSampleBytes = 4096;

// True when the byte at every second position, starting at `first`, is zero.
bool zeroAtEveryOther(std::string_view sample, std::size_t first) {
    for (std::size_t index = first; index < sample.size(); index += 2) {
        if (sample[index] != '\0') {
            return false;
        }
    }
    return true;
}

}  // namespace

std::optional<std::string> utf16EncodingOf(std::string_view bytes) {
    if (bytes.starts_with("\xFF\xFE")) {
        return "UTF-16LE";
    }
    if (bytes.starts_with("\xFE\xFF")) {
        return "UTF-16BE";
    }
    std::string_view sample = bytes.substr(0, std::min(bytes.size(), kSampleBytes));
    sample.remove_suffix(sample.size() % 2);
    if (sample.empty()) {
        return std::nullopt;
    }
    if (zeroAtEveryOther(sample, 1)) {
        return "UTF-16LE";
    }
    if (zeroAtEveryOther(sample, 0)) {
        return "UTF-16BE";
    }
    return std::nullopt;
}

}  // namespace trainer
