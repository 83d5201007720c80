#include "domain/content/encryption_utils.h"

#include "domain/config/app_config.h"
#include "domain/support/base64.h"
#include "domain/support/utf8.h"

// The fixed text of the key derivation is a build setting; it is kept out of every header and
// log line.
#ifndef TRAINER_CONTENT_KEY_TEXT
#error "TRAINER_CONTENT_KEY_TEXT must be set by the build"
#endif

namespace trainer {
namespace {

constexpr std::string_view kFixedKeyText = TRAINER_CONTENT_KEY_TEXT;
static_assert(kFixedKeyText.size() == 20, "the fixed key text has 20 characters");

cipher::KeyMaterial keyMaterial(std::string_view storeId, std::string_view productPrefix) {
    std::string keyText(storeId);
    keyText += productPrefix;
    keyText += kFixedKeyText;
    return cipher::deriveKeyMaterial(keyText);
}

}  // namespace

ContentKeyInputs contentKeyInputs(const AppConfig& config) {
    return {config.text("storeID"), config.text("productPrefix")};
}

DecryptionError::DecryptionError(const std::string& cause)
    : std::runtime_error("Decryption failed: " + cause) {}

std::string EncryptionUtils::encrypt(std::string_view plainText, std::string_view storeId,
                                     std::string_view productPrefix) {
    const cipher::KeyMaterial material = keyMaterial(storeId, productPrefix);
    return base64Encode(cipher::encrypt(plainText, material.key, material.iv));
}

std::string EncryptionUtils::decrypt(std::string_view encryptedText, std::string_view storeId,
                                     std::string_view productPrefix) {
    const cipher::KeyMaterial material = keyMaterial(storeId, productPrefix);
    try {
        return utf8::sanitizeOwned(
            cipher::decrypt(base64Decode(encryptedText), material.key, material.iv));
    } catch (const Base64Error& error) {
        throw DecryptionError(error.what());
    } catch (const cipher::CipherError& error) {
        throw DecryptionError(error.what());
    }
}

std::string EncryptionUtils::decryptBinary(std::string_view encryptedText, std::string_view storeId,
                                           std::string_view productPrefix) {
    auto bytes = utf8::utf8ToLatin1(decrypt(encryptedText, storeId, productPrefix));
    if (!bytes) {
        throw DecryptionError("binary content holds a character above U+00FF");
    }
    return std::move(*bytes);
}

std::string EncryptionUtils::generateKey(std::string_view storeId, std::string_view productPrefix) {
    return keyMaterial(storeId, productPrefix).key;
}

cipher::Iv EncryptionUtils::generateIV(std::string_view storeId, std::string_view productPrefix) {
    return keyMaterial(storeId, productPrefix).iv;
}

}  // namespace trainer
