/*
 * Implements the content cipher with OpenSSL: deriveKeyMaterial makes a key and IV from a key
 * text, encrypt pads and runs one CounterMode over the whole text, and decrypt checks the length,
 * runs CounterMode in place and strips the padding. CounterMode keeps its OpenSSL context between
 * apply calls, so a text given in parts continues one counter.
 */
#include "domain/content/content_cipher.h"

#include <openssl/evp.h>

#include <climits>
#include <memory>

namespace trainer::cipher {
namespace {

constexpr std::size_t kBlockSize = 16;
constexpr std::size_t kKeySize = 32;

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// Takes the text by value so the padding is cut off in its own storage; paddingLength throws
// before anything is removed.
std::string removePadding(std::string padded) {
    padded.resize(padded.size() - paddingLength(padded));
    return padded;
}

}  // namespace

KeyMaterial deriveKeyMaterial(std::string_view keyText) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int digestLength = 0;
    if (EVP_Digest(keyText.data(), keyText.size(), digest, &digestLength, EVP_sha256(), nullptr) !=
        1) {
        throw CipherError("SHA-256 failed");
    }
    constexpr std::string_view kHexDigits = "0123456789abcdef";
    KeyMaterial material;
    // Only the first 16 digest bytes are used: each gives one IV byte and two hex characters, for
    // example 0xA7 gives 'a' then '7', so the key comes out 32 characters long, the size
    // CounterMode demands.
    for (std::size_t index = 0; index < material.iv.size(); ++index) {
        material.iv[index] = digest[index];
        material.key += kHexDigits[digest[index] >> 4];
        material.key += kHexDigits[digest[index] & 0x0F];
    }
    return material;
}

std::string encrypt(std::string_view plain, std::string_view key, const Iv& iv) {
    // Always adds 1 to 16 bytes, each holding the pad length: 20 bytes get 12 bytes of value 12
    // (32 in all); a 16-byte or empty text gets a full block of 16s, so decrypt always finds
    // padding to remove.
    const std::size_t padLength = kBlockSize - plain.size() % kBlockSize;
    std::string text;
    text.reserve(plain.size() + padLength);
    text.append(plain).append(padLength, static_cast<char>(padLength));
    CounterMode(key, iv).apply(text.data(), text.size());
    return text;
}

std::string decrypt(std::string cipherText, std::string_view key, const Iv& iv) {
    // Checking the length first means paddingLength never sees an empty text.
    requireWholeBlocks(cipherText.size());
    // In the text's own storage, so that a large text is never held twice.
    CounterMode(key, iv).apply(cipherText.data(), cipherText.size());
    return removePadding(std::move(cipherText));
}

// Counter mode is its own inverse, so one transform serves both directions.
struct CounterMode::Context {
    CipherContext cipher{EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free};
};

CounterMode::CounterMode(std::string_view key, const Iv& iv)
    : m_context(std::make_unique<Context>()) {
    if (key.size() != kKeySize) {
        throw std::invalid_argument("the AES-256 key must be 32 bytes");
    }
    const auto* keyBytes = reinterpret_cast<const unsigned char*>(key.data());
    if (!m_context->cipher || EVP_EncryptInit_ex(m_context->cipher.get(), EVP_aes_256_ctr(),
                                                 nullptr, keyBytes, iv.data()) != 1) {
        throw CipherError("the AES-256-CTR transform failed");
    }
}

// Defaulted here, where Context is complete, since unique_ptr needs the full type to destroy it.
CounterMode::~CounterMode() = default;
CounterMode::CounterMode(CounterMode&&) noexcept = default;
CounterMode& CounterMode::operator=(CounterMode&&) noexcept = default;

void CounterMode::apply(char* text, std::size_t length) {
    // EVP_EncryptUpdate takes an int length, so a longer text is refused rather than cut short.
    if (length > static_cast<std::size_t>(INT_MAX)) {
        throw CipherError("text too long for the cipher");
    }
    auto* bytes = reinterpret_cast<unsigned char*>(text);
    int written = 0;
    if (EVP_EncryptUpdate(m_context->cipher.get(), bytes, &written, bytes,
                          static_cast<int>(length)) != 1 ||
        static_cast<std::size_t>(written) != length) {
        throw CipherError("the AES-256-CTR transform failed");
    }
}

void requireWholeBlocks(std::size_t length) {
    if (length == 0 || length % kBlockSize != 0) {
        throw CipherError("cipher text length " + std::to_string(length) +
                          " is not a positive multiple of 16");
    }
}

std::size_t paddingLength(std::string_view padded) {
    const auto padLength = static_cast<unsigned char>(padded.back());
    if (padLength == 0 || padLength > kBlockSize || padLength > padded.size()) {
        throw CipherError("invalid padding");
    }
    for (std::size_t index = padded.size() - padLength; index < padded.size(); ++index) {
        if (static_cast<unsigned char>(padded[index]) != padLength) {
            throw CipherError("invalid padding");
        }
    }
    return padLength;
}

}  // namespace trainer::cipher
