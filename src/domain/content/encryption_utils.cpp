/*
 * Derives the edition's key and IV from storeID, productPrefix and a fixed build text, and
 * encrypts or decrypts Base64 cipher texts under them. The whole-text calls decode and decrypt in
 * one go. PartwiseDecryption keeps a Base64 decoder and a counter state across decrypt calls. It
 * holds back the last 16 plain bytes until finish, because only then is it known which of them are
 * padding. Base64 and cipher faults are both rethrown as DecryptionError.
 */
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
    // Every call derives the material afresh from the same inputs, so every text of the edition
    // gets the same key and IV.
    return cipher::deriveKeyMaterial(keyText);
}

// The last block of a cipher text may be padding: it is handed on only at the end.
constexpr std::size_t kPossiblePadding = 16;

// Built once per PartwiseDecryption, so its state carries over from one decrypt call to the next.
cipher::CounterMode counterMode(std::string_view storeId, std::string_view productPrefix) {
    const cipher::KeyMaterial material = keyMaterial(storeId, productPrefix);
    return cipher::CounterMode(material.key, material.iv);
}

// Runs a step of decoding or decrypting, giving its faults the one error type of decryption.
template <typename Step>
void asDecryption(Step step) {
    // Only these two kinds are converted; any other exception passes through unchanged.
    try {
        step();
    } catch (const Base64Error& error) {
        throw DecryptionError(error.what());
    } catch (const cipher::CipherError& error) {
        throw DecryptionError(error.what());
    }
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
    std::string plain;
    asDecryption(
        [&] { plain = cipher::decrypt(base64Decode(encryptedText), material.key, material.iv); });
    // Malformed UTF-8 in the plain bytes becomes U+FFFD here rather than an error.
    return utf8::sanitizeOwned(std::move(plain));
}

std::string EncryptionUtils::decryptBinary(std::string_view encryptedText, std::string_view storeId,
                                           std::string_view productPrefix) {
    // decrypt has already repaired the text, so a malformed sequence arrives as U+FFFD. That is
    // above U+00FF and is rejected here.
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

PartwiseDecryption::PartwiseDecryption(std::string_view storeId, std::string_view productPrefix,
                                       TextPartSink onPlain)
    : m_counter(counterMode(storeId, productPrefix)), m_onPlain(std::move(onPlain)) {}

void PartwiseDecryption::decrypt(std::string_view encryptedPart) {
    // Bytes held back from earlier parts are already decrypted; only those this part appends go
    // through the counter.
    const std::size_t decrypted = m_plain.size();
    asDecryption([&] {
        m_base64.decode(encryptedPart, m_plain);
        // Decrypts in place just the newly appended bytes, so each byte passes through the counter
        // exactly once and in order.
        m_counter.apply(m_plain.data() + decrypted, m_plain.size() - decrypted);
    });
    // Running count of cipher bytes; finish requires it to be a whole number of 16-byte blocks.
    m_length += m_plain.size() - decrypted;
    // Example: holding 40 bytes, 24 are handed on and 16 kept; holding 16 or fewer, nothing is
    // handed on yet.
    if (m_plain.size() > kPossiblePadding) {
        const std::size_t certain = m_plain.size() - kPossiblePadding;
        m_onPlain(std::string_view(m_plain).substr(0, certain));
        m_plain.erase(0, certain);
    }
}

void PartwiseDecryption::finish() {
    // The decoder may still give bytes at finish. They are decrypted before the padding is read
    // off the held tail.
    const std::size_t decrypted = m_plain.size();
    std::size_t padding = 0;
    asDecryption([&] {
        m_base64.finish(m_plain);
        m_counter.apply(m_plain.data() + decrypted, m_plain.size() - decrypted);
        m_length += m_plain.size() - decrypted;
        cipher::requireWholeBlocks(m_length);
        padding = cipher::paddingLength(m_plain);
    });
    // Hands on the tail less its padding: with 16 bytes held and 3 of padding, 13 go on.
    m_onPlain(std::string_view(m_plain).substr(0, m_plain.size() - padding));
    m_plain.clear();
}

}  // namespace trainer
