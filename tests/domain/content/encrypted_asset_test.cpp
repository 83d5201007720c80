/*
 * Tests readEncryptedAssetInParts, which decrypts an ".enc" asset and hands its plain text to a
 * callback in parts instead of as one string. The fixture writes the encrypted file directly below
 * an AssetFolder rooted at the temporary folder and collects every part. The tests check that the
 * parts join to the plain text, stay small, and that failures throw the same error types as a
 * whole read.
 */
#include "domain/content/encrypted_asset.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/temporary_folder.h"

namespace trainer {
namespace {

using testing::TemporaryFolder;

const ContentKeyInputs kKey{"4701839260", "esterby"};
// With the AssetFolder rooted at m_folder, this path resolves to
// data/quizzes/quiz_data/Net-en-questions.csv.enc below it.
constexpr std::string_view kAsset = "assets/data/quizzes/quiz_data/Net-en-questions.csv";

class EncryptedAssetTest : public ::testing::Test {
protected:
    void writeEncrypted(const std::string& plain) const {
        m_folder.write("data/quizzes/quiz_data/Net-en-questions.csv.enc",
                       EncryptionUtils::encrypt(plain, kKey.storeId, kKey.productPrefix));
    }
    std::vector<std::string> partsOf(std::string_view asset) const {
        std::vector<std::string> parts;
        readEncryptedAssetInParts(AssetFolder(m_folder.path()), asset, kKey,
                                  [&parts](std::string_view part) { parts.emplace_back(part); });
        return parts;
    }

    TemporaryFolder m_folder;
};

// A large file comes in parts far smaller than itself, which join to the plain text.
TEST_F(EncryptedAssetTest, LargeAssetComesInSmallPartsThatJoinToItsText) {
    std::string plain;
    // Rows of at least a million bytes in total, with non-ASCII bytes, a quoted comma and CRLF
    // line ends, so parts must split inside rows and multi-byte sequences.
    for (int row = 0; plain.size() < 1'000'000; ++row) {
        plain += std::to_string(row) + ",K\xC3\xBC" + "rzer Text,\"a, b\"\r\n";
    }
    writeEncrypted(plain);

    const std::vector<std::string> parts = partsOf(kAsset);

    std::string joined;
    std::size_t largest = 0;
    for (const std::string& part : parts) {
        joined += part;
        largest = std::max(largest, part.size());
    }
    EXPECT_EQ(joined, plain);
    // No part may exceed a tenth of the text, which shows the asset is not handed over in one
    // piece.
    EXPECT_LE(largest, plain.size() / 10);
}

// A missing file and a path outside the assets folder throw AssetError, while cipher text that is
// not Base64 throws DecryptionError, so callers can tell a missing asset from a broken one.
TEST_F(EncryptedAssetTest, MissingAssetOrBadCipherTextFailsAsTheWholeReadDoes) {
    EXPECT_THROW(partsOf(kAsset), AssetError);
    EXPECT_THROW(partsOf("assets/../outside.csv"), AssetError);
    m_folder.write("data/quizzes/quiz_data/Net-en-questions.csv.enc", "not Base64!");
    EXPECT_THROW(partsOf(kAsset), DecryptionError);
}

}  // namespace
}  // namespace trainer
