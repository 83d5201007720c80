#include "domain/content/encryption_utils.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "domain/config/app_config.h"
#include "domain/support/base64.h"
#include "domain/support/utf8.h"

namespace trainer {
namespace {

using ::testing::StartsWith;

constexpr std::string_view kStoreId = "4701839260";
constexpr std::string_view kPrefix = "esterby";

std::string encrypt(std::string_view text) {
    return EncryptionUtils::encrypt(text, kStoreId, kPrefix);
}
std::string decrypt(std::string_view text) {
    return EncryptionUtils::decrypt(text, kStoreId, kPrefix);
}

std::string hex(const cipher::Iv& bytes) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text;
    for (unsigned char byte : bytes) {
        text += kDigits[byte >> 4];
        text += kDigits[byte & 0x0F];
    }
    return text;
}

TEST(EncryptionUtils, EmptyTextIsOnePaddingBlockOfTwentyFourBase64Characters) {
    const std::string encrypted = encrypt("");
    EXPECT_EQ(encrypted.size(), 24u);
    EXPECT_EQ(decrypt(encrypted), "");
}

TEST(EncryptionUtils, CipherTextIsAlwaysLongerWholeBlocks) {
    for (const auto& [plainLength, cipherLength] :
         {std::pair{1u, 16u}, {15u, 16u}, {16u, 32u}, {17u, 32u}, {100u, 112u}}) {
        const std::string plain(plainLength, 'x');
        const std::string encrypted = encrypt(plain);
        EXPECT_EQ(base64Decode(encrypted).size(), cipherLength);
        EXPECT_EQ(decrypt(encrypted), plain);
    }
}

TEST(EncryptionUtils, SameEditionAndTextGiveSameCipherText) {
    const std::string text = "{\"id\":8,\"name\":\"Netzwerk-Grundlagen f\xC3\xBCr alle\"}";
    EXPECT_EQ(encrypt(text), encrypt(text));
    EXPECT_EQ(decrypt(encrypt(text)), text);
    EXPECT_NE(EncryptionUtils::encrypt(text, "4701839261", "fennick"), encrypt(text));
}

TEST(EncryptionUtils, KeyIsHexOfTheIvAndTiedToTheEdition) {
    const std::string key = EncryptionUtils::generateKey(kStoreId, kPrefix);
    EXPECT_EQ(key.size(), 32u);
    EXPECT_EQ(key, hex(EncryptionUtils::generateIV(kStoreId, kPrefix)));
    EXPECT_NE(key, EncryptionUtils::generateKey("", kPrefix));
    EXPECT_NE(key, EncryptionUtils::generateKey(kStoreId, ""));
}

TEST(EncryptionUtils, KeyInputsComeFromTheEditionRow) {
    const ContentKeyInputs inputs = contentKeyInputs(AppConfig("Esterby", "/docs"));
    EXPECT_EQ(inputs.storeId, kStoreId);
    EXPECT_EQ(inputs.productPrefix, kPrefix);
}

std::string flipLastByte(const std::string& encrypted) {
    std::string bytes = base64Decode(encrypted);
    bytes.back() = static_cast<char>(bytes.back() ^ 0x01);
    return base64Encode(bytes);
}

TEST(EncryptionUtils, EveryDecryptionFailureCarriesThePrefix) {
    const std::string cases[] = {
        "not base64!",
        "Zm9v",                              // 3 bytes: not a multiple of 16
        base64Encode(std::string(20, 'a')),  // 20 bytes
        "",                                  // no block at all
        flipLastByte(encrypt("")),           // padding byte 0x11
        encrypt("text") + "\n",              // a line break after the text
    };
    for (const std::string& encrypted : cases) {
        SCOPED_TRACE(encrypted);
        try {
            decrypt(encrypted);
            ADD_FAILURE() << "expected a DecryptionError";
        } catch (const DecryptionError& error) {
            EXPECT_THAT(error.what(), StartsWith("Decryption failed: "));
        }
    }
}

TEST(EncryptionUtils, MalformedUtf8InPlainTextBecomesReplacementCharacter) {
    EXPECT_EQ(decrypt(encrypt("a\xFF"
                              "b")),
              "a\xEF\xBF\xBD"
              "b");
}

TEST(EncryptionUtils, BinaryContentIsOneCharacterPerByte) {
    const std::string bytes("\x00\xFF\x80", 3);
    const std::string encrypted = encrypt(utf8::latin1ToUtf8(bytes));
    EXPECT_EQ(EncryptionUtils::decryptBinary(encrypted, kStoreId, kPrefix), bytes);
}

TEST(EncryptionUtils, BinaryContentWithCharacterAboveLatin1Fails) {
    const std::string encrypted = encrypt("\xE2\x82\xAC");
    EXPECT_THAT([&] { EncryptionUtils::decryptBinary(encrypted, kStoreId, kPrefix); },
                ::testing::ThrowsMessage<DecryptionError>(StartsWith("Decryption failed: ")));
}

}  // namespace
}  // namespace trainer
