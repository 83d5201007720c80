/*
 * Tests the low-level cipher functions with fixed inputs: how key material is derived from a
 * SHA-256 digest, a known answer checked in both directions, and the key length check. The hex
 * helpers turn the literal test vectors into the byte strings and IV arrays that the cipher
 * functions take.
 */
#include "domain/content/content_cipher.h"

#include <gtest/gtest.h>

#include "domain/support/base64.h"

namespace trainer {
namespace {

// Two hex digits per byte; the input must have even length.
std::string fromHex(std::string_view hex) {
    std::string bytes;
    for (std::size_t index = 0; index < hex.size(); index += 2) {
        bytes += static_cast<char>(std::stoi(std::string(hex.substr(index, 2)), nullptr, 16));
    }
    return bytes;
}

cipher::Iv ivFromHex(std::string_view hex) {
    const std::string bytes = fromHex(hex);
    // Zero-initialised, so any bytes the input does not supply stay zero.
    cipher::Iv iv{};
    std::copy(bytes.begin(), bytes.end(), iv.begin());
    return iv;
}

// The key is the first 32 hex characters of the digest, kept as text, and the IV is the first 16
// raw bytes of the same digest, so the key text is the hex of the IV.
TEST(ContentCipher, KeyMaterialIsTheSha256DigestInTwoForms) {
    // SHA-256("abc") = ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad
    const cipher::KeyMaterial material = cipher::deriveKeyMaterial("abc");
    EXPECT_EQ(material.key, "ba7816bf8f01cfea414140de5dae2223");
    EXPECT_EQ(material.iv, ivFromHex("ba7816bf8f01cfea414140de5dae2223"));
}

TEST(ContentCipher, MatchesAKnownAnswerFromOtherImplementations) {
    // Key SHA-256("correct horse battery staple"), IV the first half of SHA-256("exam-2024"); the
    // cipher text was produced by pycryptodome, python3-cryptography and the openssl command.
    const std::string key =
        fromHex("c4bbcb1fbec99d65bf59d85c8cb62ee2db963f0fe106f483d9afa73bd4e39a8a");
    const cipher::Iv iv = ivFromHex("7beee4bd473869a9c16b2e69cd2ca991");
    // The literal is split after the escape because a following "f" would be read as another hex
    // digit of the escape; the plain text is 32 bytes and the 64 Base64 characters decode to 48
    // bytes, a whole block more.
    const std::string plain =
        "{\"score\":85.5,\"name\":\"Pr\xC3\xBC"
        "fung\"}";
    const std::string expected = "I1nhjHaMC3eJmMONunqtTPePMIRnnwCqdJJEbmq+8oZ6PniAuelPH6Hj4Y1nH28Z";
    EXPECT_EQ(base64Encode(cipher::encrypt(plain, key, iv)), expected);
    EXPECT_EQ(cipher::decrypt(base64Decode(expected), key, iv), plain);
}

// A 16-byte key is refused with invalid_argument rather than used.
TEST(ContentCipher, RefusesKeysThatAreNotThirtyTwoBytes) {
    EXPECT_THROW(cipher::encrypt("x", std::string(16, 'k'), cipher::Iv{}), std::invalid_argument);
}

}  // namespace
}  // namespace trainer
