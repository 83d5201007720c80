/*
 * Tests EncryptionUtils, which derives a key and IV from a store id and product prefix and
 * encrypts text to Base64. It checks cipher text lengths, that the output is deterministic, how
 * the key relates to the IV, and that every malformed input fails with the same message prefix. It
 * then tests PartwiseDecryption, which must give the same bytes and failures as a whole decryption
 * however the Base64 input is cut, and the UTF-8 and binary forms of decrypted content.
 */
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

// Lower-case hex, two digits per byte, used to compare the key text with the IV bytes.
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
    // One 16-byte padding block encodes to 24 Base64 characters, the last group padded.
    EXPECT_EQ(encrypted.size(), 24u);
    EXPECT_EQ(decrypt(encrypted), "");
}

TEST(EncryptionUtils, CipherTextIsAlwaysLongerWholeBlocks) {
    // Cipher text is the plain length rounded up to the next multiple of 16, with a whole extra
    // block when it is already a multiple, e.g. 16 gives 32 and 100 (six blocks and 4 bytes) gives
    // 112.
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
    // The same text gives the same cipher text every time, and another store id and prefix give a
    // different one.
    EXPECT_EQ(encrypt(text), encrypt(text));
    EXPECT_EQ(decrypt(encrypt(text)), text);
    EXPECT_NE(EncryptionUtils::encrypt(text, "4701839261", "fennick"), encrypt(text));
}

TEST(EncryptionUtils, KeyIsHexOfTheIvAndTiedToTheEdition) {
    const std::string key = EncryptionUtils::generateKey(kStoreId, kPrefix);
    // The key is 32 characters, the hex of the 16-byte IV, and emptying either input changes it.
    EXPECT_EQ(key.size(), 32u);
    EXPECT_EQ(key, hex(EncryptionUtils::generateIV(kStoreId, kPrefix)));
    EXPECT_NE(key, EncryptionUtils::generateKey("", kPrefix));
    EXPECT_NE(key, EncryptionUtils::generateKey(kStoreId, ""));
}

TEST(EncryptionUtils, KeyInputsComeFromTheEditionRow) {
    // The edition name "Esterby" must yield the store id and prefix the other tests use.
    const ContentKeyInputs inputs = contentKeyInputs(AppConfig("Esterby", "/docs"));
    EXPECT_EQ(inputs.storeId, kStoreId);
    EXPECT_EQ(inputs.productPrefix, kPrefix);
}

std::string flipLastByte(const std::string& encrypted) {
    std::string bytes = base64Decode(encrypted);
    // Flips the lowest bit of the last cipher byte and re-encodes, giving cipher text that is
    // still well-formed Base64 of a whole block.
    bytes.back() = static_cast<char>(bytes.back() ^ 0x01);
    return base64Encode(bytes);
}

// Inputs that every decryption path must refuse, shared by the whole and partwise tests; note that
// even a trailing line break is not tolerated.
const std::string kFailures[] = {
    "not base64!",
    "Zm9v",                              // 3 bytes: not a multiple of 16
    base64Encode(std::string(20, 'a')),  // 20 bytes
    "",                                  // no block at all
    flipLastByte(encrypt("")),           // padding byte 0x11
    encrypt("text") + "\n",              // a line break after the text
};

TEST(EncryptionUtils, EveryDecryptionFailureCarriesThePrefix) {
    for (const std::string& encrypted : kFailures) {
        SCOPED_TRACE(encrypted);
        try {
            decrypt(encrypted);
            // Reached only if decrypt returned normally.
            ADD_FAILURE() << "expected a DecryptionError";
        } catch (const DecryptionError& error) {
            EXPECT_THAT(error.what(), StartsWith("Decryption failed: "));
        }
    }
}

// The plain bytes of the Base64 text decrypted in parts of `partSize` characters, joined.
std::string decryptInParts(std::string_view encrypted, std::size_t partSize) {
    std::string plain;
    PartwiseDecryption decryption(kStoreId, kPrefix,
                                  [&plain](std::string_view part) { plain += part; });
    // Cuts the Base64 text at arbitrary places; for the empty input the loop never runs, so its
    // error can only come from the constructor or finish.
    for (std::size_t at = 0; at < encrypted.size(); at += partSize) {
        decryption.decrypt(encrypted.substr(at, partSize));
    }
    // Called once after the last part.
    decryption.finish();
    return plain;
}

// Around every block edge, with padding of one byte up to a whole block, and parts that end
// inside Base64 groups, inside blocks and inside the padding.
TEST(PartwiseDecryption, GivesTheBytesOfTheWholeWhereverThePartsEnd) {
    for (const std::size_t length : {0, 1, 15, 16, 17, 31, 32, 33, 100}) {
        std::string plain;
        for (std::size_t index = 0; index < length; ++index) {
            plain += static_cast<char>('a' + index % 26);
        }
        const std::string encrypted = encrypt(plain);
        // Part sizes of 1 to 5 end inside Base64 groups of four, while 21 to 24 end near where one
        // 16-byte block's characters end, so cuts fall inside blocks and inside the padding.
        for (const std::size_t partSize : {1, 2, 3, 4, 5, 21, 22, 23, 24, 64, 1000}) {
            SCOPED_TRACE(std::to_string(length) + " bytes in parts of " + std::to_string(partSize));
            EXPECT_EQ(decryptInParts(encrypted, partSize), plain);
        }
    }
}

TEST(PartwiseDecryption, FailsAsTheWholeDoes) {
    for (const std::string& encrypted : kFailures) {
        for (const std::size_t partSize : {1, 5, 24}) {
            // Each failure case is cut at three sizes and must still throw DecryptionError with
            // the same prefix as a whole decryption.
            SCOPED_TRACE(encrypted + " in parts of " + std::to_string(partSize));
            EXPECT_THAT(
                [&] { decryptInParts(encrypted, partSize); },
                ::testing::ThrowsMessage<DecryptionError>(StartsWith("Decryption failed: ")));
        }
    }
}

// Bytes that are not UTF-8 are handed on as they are: whoever reads the text repairs it.
TEST(PartwiseDecryption, HandsOnTheBytesUnrepaired) {
    // Cut into parts of 3, the invalid bytes are passed on unchanged rather than replaced.
    EXPECT_EQ(decryptInParts(encrypt("a\xFF\xE2\x82"), 3), "a\xFF\xE2\x82");
}

TEST(EncryptionUtils, MalformedUtf8InPlainTextBecomesReplacementCharacter) {
    // Split literals stop "b" from being read as a hex digit of the escape before it; a whole
    // decryption replaces the invalid byte with the replacement character's bytes.
    EXPECT_EQ(decrypt(encrypt("a\xFF"
                              "b")),
              "a\xEF\xBF\xBD"
              "b");
}

TEST(EncryptionUtils, BinaryContentIsOneCharacterPerByte) {
    const std::string bytes("\x00\xFF\x80", 3);
    // Each byte is first widened to one character by latin1ToUtf8, and decryptBinary narrows each
    // character back to one byte.
    const std::string encrypted = encrypt(utf8::latin1ToUtf8(bytes));
    EXPECT_EQ(EncryptionUtils::decryptBinary(encrypted, kStoreId, kPrefix), bytes);
}

TEST(EncryptionUtils, BinaryContentWithCharacterAboveLatin1Fails) {
    // This character has no one-byte form, so decryptBinary throws DecryptionError instead of
    // returning bytes.
    const std::string encrypted = encrypt("\xE2\x82\xAC");
    EXPECT_THAT([&] { EncryptionUtils::decryptBinary(encrypted, kStoreId, kPrefix); },
                ::testing::ThrowsMessage<DecryptionError>(StartsWith("Decryption failed: ")));
}

}  // namespace
}  // namespace trainer
