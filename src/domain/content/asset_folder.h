#pragma once

// The application's read-only assets, served from a folder: the asset path
// "assets/data/quizzes/quiz_list.json" is the file data/quizzes/quiz_list.json below the root.

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include "domain/support/text_parts.h"

namespace trainer {

// An asset that is absent, refused or not text.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Whether the path names an asset inside the folder: "assets/" followed by plain name components
// joined by "/", so no absolute path, drive letter or ".." can leave it.
bool isAssetPath(std::string_view assetPath);

// The file name of an asset path: its last segment.
std::string_view assetFileName(std::string_view assetPath);

class AssetFolder {
public:
    explicit AssetFolder(std::filesystem::path root);

    // The asset's bytes. Throws AssetError when the asset is absent or its path is not "assets/"
    // followed by plain name components joined by "/" (so no path leaves the root), and
    // FileError when the file cannot be read.
    std::string readBytes(std::string_view assetPath) const;
    // The asset as text; also throws AssetError when its bytes are not valid UTF-8.
    std::string readText(std::string_view assetPath) const;
    // The asset's bytes handed to the sink in parts of partSize bytes; throws as readBytes.
    void readInParts(std::string_view assetPath, std::size_t partSize,
                     const TextPartSink& onPart) const;
    // The asset's size in bytes; 0 when readBytes would refuse it.
    std::uintmax_t sizeOf(std::string_view assetPath) const;
    // Whether the asset is present; false for a path that readBytes refuses.
    bool exists(std::string_view assetPath) const;

private:
    std::filesystem::path fileOf(std::string_view assetPath) const;
    // The file of an asset that is present; throws AssetError otherwise.
    std::filesystem::path presentFile(std::string_view assetPath) const;

    std::filesystem::path m_root;
};

}  // namespace trainer
