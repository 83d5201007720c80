#pragma once

// The content cipher of an edition: texts encrypted under a key tied to the edition's storeID and
// productPrefix, written as Base64. Every ".enc" asset and every encrypted copy holds such a
// text. The same key and IV serve every text of the edition.
//
// The cipher gives no integrity (see content_cipher.h): a successful decryption is no proof of
// the right key or an intact text, so callers must validate what they decrypt.

#include <stdexcept>
#include <string>
#include <string_view>

#include "domain/content/content_cipher.h"
#include "domain/support/base64.h"
#include "domain/support/text_parts.h"

namespace trainer {

class AppConfig;

// The two texts of an edition's row that the content key is built from; a missing value counts
// as the empty text.
struct ContentKeyInputs {
    std::string storeId;
    std::string productPrefix;
};

ContentKeyInputs contentKeyInputs(const AppConfig& config);

// Every failure of decrypt; the message is "Decryption failed: " followed by the cause.
class DecryptionError : public std::runtime_error {
public:
    explicit DecryptionError(const std::string& cause);
};

class EncryptionUtils {
public:
    // The Base64 text of the cipher text of the plain text's UTF-8 bytes.
    static std::string encrypt(std::string_view plainText, std::string_view storeId,
                               std::string_view productPrefix);

    // The plain text; each malformed UTF-8 sequence in the decrypted bytes becomes U+FFFD.
    // Throws DecryptionError for bad Base64, a cipher text length that is not a multiple of 16,
    // or bad padding.
    static std::string decrypt(std::string_view encryptedText, std::string_view storeId,
                               std::string_view productPrefix);

    // Binary content is carried as a text of one character per byte (codes 0 to 255). Decrypts
    // and gives those bytes; a character above U+00FF is a DecryptionError as well.
    static std::string decryptBinary(std::string_view encryptedText, std::string_view storeId,
                                     std::string_view productPrefix);

    // The 32-character key text: the lower-case hexadecimal form of the first 16 bytes of the
    // SHA-256 digest of storeId + productPrefix + the build's fixed key text.
    static std::string generateKey(std::string_view storeId, std::string_view productPrefix);
    // The first 16 bytes of that digest.
    static cipher::Iv generateIV(std::string_view storeId, std::string_view productPrefix);
};

// Decrypts a Base64 cipher text handed over in parts of any length, as EncryptionUtils::decrypt
// does the whole, handing the plain bytes on as they come, so that neither text is ever held
// whole. The bytes are not repaired as UTF-8, and a part may end inside a sequence. Throws
// DecryptionError as decrypt does, possibly after some parts were handed on.
class PartwiseDecryption {
public:
    PartwiseDecryption(std::string_view storeId, std::string_view productPrefix,
                       TextPartSink onPlain);

    void decrypt(std::string_view encryptedPart);
    void finish();

private:
    Base64PartDecoder m_base64;
    cipher::CounterMode m_counter;
    TextPartSink m_onPlain;
    std::string m_plain;       // decrypted, not yet handed on: the last block, which may be padding
    std::size_t m_length = 0;  // of the cipher text so far
};

}  // namespace trainer
