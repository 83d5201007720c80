/*
 * Locates the ".enc" companion of an asset and decrypts it through EncryptionUtils with the
 * edition's key inputs, either whole, streamed in parts, or as binary. The streaming reader feeds
 * each file part, in order, into one PartwiseDecryption. It must call finish after the last part
 * to release the held final block.
 */
#include "domain/content/encrypted_asset.h"

#include "domain/support/utf8.h"

namespace trainer {

std::string encryptedAssetPath(std::string_view plainPath) {
    return std::string(plainPath) + ".enc";
}

std::string readEncryptedAsset(const AssetFolder& assets, std::string_view plainPath,
                               const ContentKeyInputs& key) {
    return EncryptionUtils::decrypt(assets.readText(encryptedAssetPath(plainPath)), key.storeId,
                                    key.productPrefix);
}

void readEncryptedAssetInParts(const AssetFolder& assets, std::string_view plainPath,
                               const ContentKeyInputs& key, const TextPartSink& onPlain) {
    // Small enough to stay in the processor's cache from the file to the parser.
    constexpr std::size_t kPartBytes = 64 * 1024;
    PartwiseDecryption decryption(key.storeId, key.productPrefix, onPlain);
    assets.readInParts(encryptedAssetPath(plainPath), kPartBytes,
                       [&decryption](std::string_view part) { decryption.decrypt(part); });
    // Hands on the last block without its padding and checks the total length; without this call
    // up to 16 plain bytes would never reach the sink.
    decryption.finish();
}

std::size_t plainBytesOfEncryptedAsset(const AssetFolder& assets, std::string_view plainPath) {
    // Base64 holds three bytes for every four characters: a 4000-byte file gives 3000.
    return static_cast<std::size_t>(assets.sizeOf(encryptedAssetPath(plainPath)) / 4 * 3);
}

std::string readEncryptedBinaryAsset(const AssetFolder& assets, std::string_view plainPath,
                                     const ContentKeyInputs& key) {
    // Each file byte is widened to one character, giving the cipher text in the form decrypt
    // takes.
    const std::string cipherText =
        utf8::latin1ToUtf8(assets.readBytes(encryptedAssetPath(plainPath)));
    return EncryptionUtils::decryptBinary(cipherText, key.storeId, key.productPrefix);
}

}  // namespace trainer
