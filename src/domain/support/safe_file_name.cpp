/*
 * Checks that a name from data is one plain component and joins it to a folder only then. The
 * byte-by-byte test suffices because every forbidden character is ASCII.
 */
#include "domain/support/safe_file_name.h"

#include <string>

#include "domain/support/paths.h"
#include "domain/support/utf8.h"

namespace trainer {
namespace {

bool isForbiddenCharacter(char c) {
    constexpr std::string_view kForbidden = "/\\:<>\"|?*";
    return static_cast<unsigned char>(c) < 0x20 || c == 0x7F ||
           kForbidden.find(c) != std::string_view::npos;
}

}  // namespace

bool isSafeFileName(std::string_view name) {
    // find_first_not_of finds nothing for an empty name as well as for dots alone, so one test
    // covers both.
    if (name.find_first_not_of('.') == std::string_view::npos || !utf8::isValid(name)) {
        return false;
    }
    for (char c : name) {
        if (isForbiddenCharacter(c)) {
            return false;
        }
    }
    return true;
}

std::filesystem::path pathInFolder(const std::filesystem::path& folder, std::string_view name) {
    if (!isSafeFileName(name)) {
        throw UnsafeFileName("Unsafe file name: \"" + std::string(name) + "\"");
    }
    return folder / pathFromUtf8(name);
}

}  // namespace trainer
