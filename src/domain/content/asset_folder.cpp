/*
 * Maps asset paths onto files below a root folder. forEachSegment checks the "assets/" prefix and
 * each component's name, and fileOf joins the accepted components under the root. The readers
 * require a regular file before reading. exists and sizeOf turn refused paths and absent files
 * into false or 0 instead of throwing.
 */
#include "domain/content/asset_folder.h"

#include "domain/support/file_reader.h"
#include "domain/support/paths.h"
#include "domain/support/safe_file_name.h"
#include "domain/support/utf8.h"

namespace trainer {
namespace {

constexpr std::string_view kAssetPrefix = "assets/";

// Calls visit with each name component after "assets/"; false when the path is not an asset path.
template <class Visit>
bool forEachSegment(std::string_view assetPath, Visit visit) {
    if (!assetPath.starts_with(kAssetPrefix)) {
        return false;
    }
    std::string_view rest = assetPath.substr(kAssetPrefix.size());
    while (true) {
        // When no further slash is found, substr(0, npos) takes the whole remainder as the last
        // segment, and the loop ends after visiting it.
        const std::size_t slash = rest.find('/');
        const std::string_view segment = rest.substr(0, slash);
        // Segments are checked one at a time, so visit may already have run for earlier segments
        // when a later one is refused; fileOf discards its partial path by throwing.
        if (!isSafeFileName(segment)) {
            return false;
        }
        visit(segment);
        if (slash == std::string_view::npos) {
            return true;
        }
        rest.remove_prefix(slash + 1);
    }
}

}  // namespace

bool isAssetPath(std::string_view assetPath) {
    return forEachSegment(assetPath, [](std::string_view) {});
}

std::string_view assetFileName(std::string_view assetPath) {
    const std::size_t slash = assetPath.rfind('/');
    // Without a slash the whole path is the file name; "assets/a/b.json" gives "b.json".
    return slash == std::string_view::npos ? assetPath : assetPath.substr(slash + 1);
}

AssetFolder::AssetFolder(std::filesystem::path root) : m_root(std::move(root)) {}

std::string AssetFolder::readBytes(std::string_view assetPath) const {
    return readFileBytes(presentFile(assetPath));
}

void AssetFolder::readInParts(std::string_view assetPath, std::size_t partSize,
                              const TextPartSink& onPart) const {
    readFileInParts(presentFile(assetPath), partSize, onPart);
}

std::string AssetFolder::readText(std::string_view assetPath) const {
    std::string bytes = readBytes(assetPath);
    if (!utf8::isValid(bytes)) {
        throw AssetError("Asset is not UTF-8 text: " + std::string(assetPath));
    }
    return bytes;
}

std::filesystem::path AssetFolder::presentFile(std::string_view assetPath) const {
    std::filesystem::path file = fileOf(assetPath);
    std::error_code error;
    // The error_code overload keeps a filesystem failure from throwing, and the failure counts as
    // not found.
    if (!std::filesystem::is_regular_file(file, error)) {
        throw AssetError("Asset not found: " + std::string(assetPath));
    }
    return file;
}

std::uintmax_t AssetFolder::sizeOf(std::string_view assetPath) const {
    if (!exists(assetPath)) {
        return 0;
    }
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(fileOf(assetPath), error);
    // A size read that fails after the existence check also yields 0.
    return error ? 0 : size;
}

bool AssetFolder::exists(std::string_view assetPath) const {
    try {
        std::error_code error;
        return std::filesystem::is_regular_file(fileOf(assetPath), error);
    } catch (const AssetError&) {
        return false;
    }
}

std::filesystem::path AssetFolder::fileOf(std::string_view assetPath) const {
    std::filesystem::path file = m_root;
    if (!forEachSegment(assetPath,
                        [&file](std::string_view segment) { file /= pathFromUtf8(segment); })) {
        throw AssetError("Not an asset path: " + std::string(assetPath));
    }
    return file;
}

}  // namespace trainer
