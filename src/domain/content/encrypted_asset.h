#pragma once

// The encrypted form of an asset P: the asset P + ".enc", holding the Base64 cipher text of the
// edition's content key (see EncryptionUtils). The one place that names and decrypts it.

#include <string>
#include <string_view>

#include "domain/content/asset_folder.h"
#include "domain/content/encryption_utils.h"

namespace trainer {

// P + ".enc".
std::string encryptedAssetPath(std::string_view plainPath);

// The text of P + ".enc", decrypted. Throws AssetError when that asset is absent or not text,
// DecryptionError when it does not decrypt.
std::string readEncryptedAsset(const AssetFolder& assets, std::string_view plainPath,
                               const ContentKeyInputs& key);

// The plain bytes of P + ".enc", handed to the sink part by part as the file is read and
// decrypted, so that neither the file nor its plain text is ever held whole. They are not
// repaired as UTF-8, and a part may end inside a sequence. Throws AssetError when that asset is
// absent, DecryptionError when it does not decrypt, possibly after some parts were handed on.
void readEncryptedAssetInParts(const AssetFolder& assets, std::string_view plainPath,
                               const ContentKeyInputs& key, const TextPartSink& onPlain);

// About how many plain bytes P + ".enc" holds: three for every four of its characters, less the
// padding; 0 when it is absent.
std::size_t plainBytesOfEncryptedAsset(const AssetFolder& assets, std::string_view plainPath);

// The bytes of P + ".enc", decrypted: the file's bytes, one character each, form the cipher text,
// and the plain text's characters are the content's bytes. Throws as readEncryptedAsset.
std::string readEncryptedBinaryAsset(const AssetFolder& assets, std::string_view plainPath,
                                     const ContentKeyInputs& key);

}  // namespace trainer
