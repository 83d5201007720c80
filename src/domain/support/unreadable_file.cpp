#include "domain/support/unreadable_file.h"

#include "domain/support/file_error.h"
#include "domain/support/log.h"
#include "domain/support/paths.h"

namespace trainer {
namespace {

std::string nameSafeStamp(std::string_view timeText) {
    std::string stamp(timeText);
    for (char& c : stamp) {
        const bool kept = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                          (c >= '0' && c <= '9') || c == '-' || c == '_';
        if (!kept) {
            c = '-';
        }
    }
    return stamp;
}

std::filesystem::path freeSibling(const std::filesystem::path& file, std::string_view timeText) {
    std::filesystem::path base = file;
    base += ".unreadable-" + nameSafeStamp(timeText);
    std::filesystem::path candidate = base;
    for (int suffix = 2; std::filesystem::exists(std::filesystem::symlink_status(candidate));
         ++suffix) {
        candidate = base;
        candidate += "-" + std::to_string(suffix);
    }
    return candidate;
}

}  // namespace

std::filesystem::path moveUnreadableFileAside(const std::filesystem::path& file,
                                              std::string_view timeText,
                                              const std::string& logSource,
                                              const std::string& reason) {
    const std::filesystem::path aside = freeSibling(file, timeText);
    std::error_code error;
    std::filesystem::rename(file, aside, error);
    if (error) {
        throw FileError("move aside", file, error.message());
    }
    log::severe(logSource,
                "Moved unreadable file " + pathToUtf8(file) + " aside to " + pathToUtf8(aside),
                reason);
    return aside;
}

bool keepUnreadableAside(const std::filesystem::path& file, std::string_view timeText,
                         const std::string& logSource, const std::string& reason) {
    if (isFolderInPlace(file)) {
        log::severe(logSource,
                    "Left the folder " + pathToUtf8(file) + " alone: a file belongs there", reason);
        return false;
    }
    moveUnreadableFileAside(file, timeText, logSource, reason);
    return true;
}

bool isFolderInPlace(const std::filesystem::path& file) {
    std::error_code ignored;
    return std::filesystem::is_directory(std::filesystem::symlink_status(file, ignored));
}

}  // namespace trainer
