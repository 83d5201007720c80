/*
 * Loads mind map bytes, first from the encrypted Base64 copy and otherwise from the loader's plain
 * read. After a successful plain read, an encrypted Base64 copy of the bytes is saved.
 */
#include "domain/documents/mind_map_assets.h"

#include <exception>

#include "domain/content/asset_folder.h"
#include "domain/content/asset_loader.h"
#include "domain/support/base64.h"
#include "domain/support/log.h"
#include "domain/support/paths.h"

namespace trainer {
namespace {

constexpr const char* kLogSource = "MindMapViewerScreen";

// Errors are only logged here, so a copy that cannot be written never costs the caller the bytes
// already read.
void storeCopy(const AssetLoader& loader, std::string_view path, const std::string& bytes) {
    try {
        const std::filesystem::path file = loader.saveEncryptedCopy(path, base64Encode(bytes));
        log::debug(kLogSource, "Saved encrypted version of " + std::string(assetFileName(path)) +
                                   " to " + pathToUtf8(file));
    } catch (const std::exception& error) {
        log::debug(kLogSource, "Error loading binary asset: " + std::string(path), error.what());
    }
}

}  // namespace

std::optional<std::string> loadEncryptedBinaryAsset(const AssetLoader& loader,
                                                    std::string_view path) {
    try {
        // A missing asset, a failed decryption and bad Base64 text all land in the catch and lead
        // on to the plain read.
        return base64Decode(loader.readEncryptedText(path));
    } catch (const std::exception& error) {
        log::debug(kLogSource,
                   "Encrypted asset not found or error during decryption, trying unencrypted: " +
                       std::string(path),
                   error.what());
    }
    std::optional<std::string> bytes = loader.loadBinaryAsset(path);
    if (bytes) {
        // Only a plain read that gives bytes is copied; a read that gives none returns none and
        // writes nothing.
        storeCopy(loader, path, *bytes);
    }
    return bytes;
}

}  // namespace trainer
