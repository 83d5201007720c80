#include "domain/content/content_cipher.h"

#include <openssl/evp.h>

#include <climits>
#include <memory>

namespace trainer::cipher {
namespace {

constexpr std::size_t kBlockSize = 16;
constexpr std::size_t kKeySize = 32;

using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

// Counter mode is its own inverse, so one transform serves both directions. Works in place, so
// a large text is never held twice.
void applyCounterMode(std::string& text, std::string_view key, const Iv& iv) {
    if (key.size() != kKeySize) {
        throw std::invalid_argument("the AES-256 key must be 32 bytes");
    }
    if (text.size() > static_cast<std::size_t>(INT_MAX)) {
        throw CipherError("text too long for the cipher");
    }
    CipherContext context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    int written = 0;
    int finalWritten = 0;
    const auto* keyBytes = reinterpret_cast<const unsigned char*>(key.data());
    auto* bytes = reinterpret_cast<unsigned char*>(text.data());
    const bool ok =
        context &&
        EVP_EncryptInit_ex(context.get(), EVP_aes_256_ctr(), nullptr, keyBytes, iv.data()) == 1 &&
        EVP_EncryptUpdate(context.get(), bytes, &written, bytes, static_cast<int>(text.size())) ==
            1 &&
        EVP_EncryptFinal_ex(context.get(), bytes + written, &finalWritten) == 1;
    if (!ok || static_cast<std::size_t>(written + finalWritten) != text.size()) {
        throw CipherError("the AES-256-CTR transform failed");
    }
}

std::string removePadding(std::string padded) {
    const auto padLength = static_cast<unsigned char>(padded.back());
    if (padLength == 0 || padLength > kBlockSize) {
        throw CipherError("invalid padding");
    }
    for (std::size_t index = padded.size() - padLength; index < padded.size(); ++index) {
        if (static_cast<unsigned char>(padded[index]) != padLength) {
            throw CipherError("invalid padding");
        }
    }
    padded.resize(padded.size() - padLength);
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
    for (std::size_t index = 0; index < material.iv.size(); ++index) {
        material.iv[index] = digest[index];
        material.key += kHexDigits[digest[index] >> 4];
        material.key += kHexDigits[digest[index] & 0x0F];
    }
    return material;
}

std::string encrypt(std::string_view plain, std::string_view key, const Iv& iv) {
    const std::size_t padLength = kBlockSize - plain.size() % kBlockSize;
    std::string text;
    text.reserve(plain.size() + padLength);
    text.append(plain).append(padLength, static_cast<char>(padLength));
    applyCounterMode(text, key, iv);
    return text;
}

std::string decrypt(std::string cipherText, std::string_view key, const Iv& iv) {
    if (cipherText.empty() || cipherText.size() % kBlockSize != 0) {
        throw CipherError("cipher text length " + std::to_string(cipherText.size()) +
                          " is not a positive multiple of 16");
    }
    applyCounterMode(cipherText, key, iv);
    return removePadding(std::move(cipherText));
}

}  // namespace trainer::cipher
