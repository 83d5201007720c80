/*
 * Copies a document asset into a private scratch folder shared by the whole process and asks the
 * link opener to open that local copy. Each failure is logged under one source name and mapped to
 * an ExternalOpening value.
 */
#include "app/documents/external_document.h"

#include <exception>

#include "app/shell/link_opener.h"
#include "domain/content/asset_folder.h"
#include "domain/content/asset_loader.h"
#include "domain/support/atomic_writer.h"
#include "domain/support/log.h"
#include "domain/support/paths.h"
#include "domain/support/safe_file_name.h"
#include "domain/support/scratch_folder.h"

namespace trainer {
namespace {

constexpr const char* kLogSource = "SupportingDocumentsScreen";

struct PrivateFolder {
    PrivateFolder() {
        // Decrypted documents are for this user alone.
        std::filesystem::permissions(scratch.path(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::replace);
    }
    ScratchFolder scratch{"trainer-documents-"};
};

}  // namespace

// A function-local static is built once, on the first call, and its initialisation is thread-safe
// in C++11 and later.
const std::filesystem::path& externalDocumentsFolder() {
    // Destroyed, and so removed with its copies, when the process ends normally.
    static const PrivateFolder folder;
    return folder.scratch.path();
}

ExternalOpening openExternalDocument(const AssetLoader& loader, LinkOpener& opener,
                                     const std::string& assetPath) {
    const std::optional<std::string> bytes =
        isAssetPath(assetPath) ? loader.loadBinaryAsset(assetPath) : std::nullopt;
    if (!bytes) {
        log::debug(kLogSource, "Cannot launch URL: " + assetPath);
        return ExternalOpening::CannotOpen;
    }
    std::filesystem::path copy;
    // The folder is first made inside this try block, so a failure to create it or set its
    // permissions, like a failed write, becomes CouldNotOpen.
    try {
        copy = pathInFolder(externalDocumentsFolder(), assetFileName(assetPath));
        writeFileAtomically(copy, *bytes);
    } catch (const std::exception& error) {
        log::debug(kLogSource, "Could not launch " + assetPath, error.what());
        return ExternalOpening::CouldNotOpen;
    }
    if (!opener.openFile(copy)) {
        log::debug(kLogSource, "Could not launch " + pathToUtf8(copy),
                   "the system did not open it");
        return ExternalOpening::CouldNotOpen;
    }
    return ExternalOpening::Opened;
}

}  // namespace trainer
