// Proves the cipher format against an independent implementation (pycryptodome, through
// /usr/bin/python3), in both directions.

#include <gtest/gtest.h>

#include <cstdlib>

#include "domain/content/content_cipher.h"
#include "domain/content/encryption_utils.h"
#include "domain/support/base64.h"
#include "tests/support/temporary_folder.h"

namespace trainer {
namespace {

using testing::TemporaryFolder;

// Same key inputs as the other content tests, so cipher text from both sides is comparable.
constexpr std::string_view kStoreId = "4701839260";
constexpr std::string_view kPrefix = "esterby";

// Lower-case hex, high nibble first, two digits per byte, e.g. byte 0xA5 gives "a5"; the cast to
// unsigned char keeps bytes at or above 0x80 from shifting as negative values.
std::string hex(std::string_view bytes) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text;
    for (char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        text += kDigits[byte >> 4];
        text += kDigits[byte & 0x0F];
    }
    return text;
}

std::string hex(const cipher::Iv& iv) {
    // The IV bytes are viewed as chars so the same hex encoding applies.
    return hex(std::string_view(reinterpret_cast<const char*>(iv.data()), iv.size()));
}

// Runs the reference script on input and returns what it wrote.
std::string runReference(const std::string& mode, std::string_view key, const cipher::Iv& iv,
                         const std::string& input) {
    // The folder and its "in" and "out" files are removed when this function returns, after "out"
    // has been read.
    const TemporaryFolder folder;
    const auto in = folder.write("in", input);
    const auto out = folder.path() / "out";
    // TRAINER_TEST_SCRIPTS_DIR comes from the build as a string literal naming the folder of the
    // script.
    const std::string script = std::string(TRAINER_TEST_SCRIPTS_DIR) + "/cipher_cross_check.py";
    // The script receives the mode, key and IV as hex, and the input and output paths in single
    // quotes so spaces in the temporary path survive the shell.
    const std::string command = "/usr/bin/python3 '" + script + "' " + mode + " " + hex(key) + " " +
                                hex(iv) + " '" + in.string() + "' '" + out.string() + "'";
    // EXPECT rather than ASSERT, so a failing script is reported with its command and the test
    // still goes on to compare what it wrote.
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    return folder.read("out");
}

// Several blocks, non-ASCII text and a partial last block.
const std::string kPlain =
    "{\"question\":\"Welche Schicht f\xC3\xBChrt das Routing durch?\",\"answers\":[\"Netzwerk\","
    "\"Transport\"],\"note\":\"\xE2\x82\xAC and \xF0\x9F\x98\x80\"}";

// generateKey returns a 32-character string; it is passed to the script as those 32 raw bytes in
// hex, the same way the C++ side uses it.
TEST(CipherCrossCheck, OurCipherTextDecryptsWithPycryptodome) {
    const std::string encrypted = EncryptionUtils::encrypt(kPlain, kStoreId, kPrefix);
    const std::string decrypted =
        runReference("decrypt", EncryptionUtils::generateKey(kStoreId, kPrefix),
                     EncryptionUtils::generateIV(kStoreId, kPrefix), encrypted);
    EXPECT_EQ(decrypted, kPlain);
}

TEST(CipherCrossCheck, PycryptodomeCipherTextDecryptsWithOurs) {
    const std::string encrypted =
        runReference("encrypt", EncryptionUtils::generateKey(kStoreId, kPrefix),
                     EncryptionUtils::generateIV(kStoreId, kPrefix), kPlain);
    // The reference output must match ours byte for byte, which holds only because encryption is
    // deterministic for a given edition.
    EXPECT_EQ(encrypted, EncryptionUtils::encrypt(kPlain, kStoreId, kPrefix));
    EXPECT_EQ(EncryptionUtils::decrypt(encrypted, kStoreId, kPrefix), kPlain);
}

TEST(CipherCrossCheck, CounterCarriesLikePycryptodomeAcross64BitsAndAt128Bits) {
    // Thirty-two bytes, the key length that cipher::encrypt accepts.
    const std::string key(32, 'k');
    cipher::Iv carry{};
    // First IV: the low eight bytes are 0xFF and the rest zero; the second IV is all sixteen bytes
    // 0xFF.
    std::fill(carry.begin() + 8, carry.end(), 0xFF);
    cipher::Iv wrap{};
    wrap.fill(0xFF);
    // Seventy bytes span five blocks, so the cipher goes through several steps past the IV's edge
    // value.
    const std::string plain(70, 'p');
    for (const cipher::Iv& iv : {carry, wrap}) {
        SCOPED_TRACE(hex(iv));
        // Raw cipher::encrypt output is Base64-encoded so it can be compared with the text the
        // script writes.
        EXPECT_EQ(runReference("encrypt", key, iv, plain),
                  base64Encode(cipher::encrypt(plain, key, iv)));
    }
}

}  // namespace
}  // namespace trainer
