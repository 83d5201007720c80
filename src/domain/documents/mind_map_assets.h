#pragma once

// The bytes of a mind map's picture or outline. The viewer's own encrypted form comes first: the
// ".enc" asset holds the Base64 text of the bytes, encrypted. Else the shared loader reads the
// bytes, and a file read in plain is stored once more, encrypted the same way, among the
// encrypted copies of the data folder.

#include <optional>
#include <string>
#include <string_view>

namespace trainer {

class AssetLoader;

// The bytes of the asset at the path, or none when neither form loads. A copy that cannot be
// written is logged; the bytes that were read are still given.
std::optional<std::string> loadEncryptedBinaryAsset(const AssetLoader& loader,
                                                    std::string_view path);

}  // namespace trainer
