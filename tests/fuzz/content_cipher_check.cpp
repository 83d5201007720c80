// The content cipher: on any text only its own error escapes, and what it decrypts is UTF-8 text
// (or, for binary content, bytes that give that text back).

#include <string>

#include "domain/config/app_config.h"
#include "domain/content/content_cipher.h"
#include "domain/content/encryption_utils.h"
#include "domain/support/base64.h"
#include "domain/support/utf8.h"
#include "tests/fuzz/fuzz_checks.h"
#include "tests/fuzz/property.h"

namespace trainer::fuzz {
namespace {

const ContentKeyInputs& editionKey() {
    static const ContentKeyInputs key =
        contentKeyInputs(AppConfig(AppConfig::builtInEditionName(), {}));
    return key;
}

void checkEncryptedText(std::string_view text) {
    const ContentKeyInputs& key = editionKey();
    std::string plain;
    try {
        plain = EncryptionUtils::decrypt(text, key.storeId, key.productPrefix);
    } catch (const DecryptionError&) {
        return;
    }
    require(utf8::isValid(plain), "decrypted text is UTF-8");
    try {
        const std::string bytes =
            EncryptionUtils::decryptBinary(text, key.storeId, key.productPrefix);
        require(utf8::latin1ToUtf8(bytes) == plain, "binary content gives the text back");
    } catch (const DecryptionError&) {
        require(!utf8::utf8ToLatin1(plain), "binary content fails only above U+00FF");
    }
}

void checkCipherBytes(std::string_view bytes) {
    const cipher::KeyMaterial material = cipher::deriveKeyMaterial("fuzz key text");
    try {
        const std::string plain = cipher::decrypt(std::string(bytes), material.key, material.iv);
        require(bytes.size() % 16 == 0 && plain.size() < bytes.size() &&
                    plain.size() + 16 >= bytes.size(),
                "padding of 1 to 16 bytes on whole blocks");
    } catch (const cipher::CipherError&) {
    }
    require(cipher::decrypt(cipher::encrypt(bytes, material.key, material.iv), material.key,
                            material.iv) == bytes,
            "decryption gives back the encrypted bytes");
}

}  // namespace

void checkContentCipher(std::string_view input) {
    checkEncryptedText(input);
    // The same bytes as cipher text, so the padding checks see every kind of block.
    checkEncryptedText(base64Encode(input));
    checkCipherBytes(input);
    const ContentKeyInputs& key = editionKey();
    require(
        EncryptionUtils::decrypt(EncryptionUtils::encrypt(input, key.storeId, key.productPrefix),
                                 key.storeId, key.productPrefix) == utf8::sanitize(input),
        "decryption gives back the encrypted text");
}

}  // namespace trainer::fuzz
