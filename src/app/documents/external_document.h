#pragma once

// Opens a document asset in the system's application for its type. The asset's bytes, decrypted
// when it ships encrypted, are written under the document's file name to a private temporary
// folder of the process (removed at exit), and that local file is opened: a relative asset path
// never reaches the system.

#include <filesystem>
#include <string>

namespace trainer {

class AssetLoader;
class LinkOpener;

enum class ExternalOpening {
    Opened,
    CannotOpen,    // no asset at the path, or not a path inside the assets folder
    CouldNotOpen,  // the local copy could not be written, or the system did not open it
};

ExternalOpening openExternalDocument(const AssetLoader& loader, LinkOpener& opener,
                                     const std::string& assetPath);

// The private folder of the local copies; made on first use.
const std::filesystem::path& externalDocumentsFolder();

}  // namespace trainer
