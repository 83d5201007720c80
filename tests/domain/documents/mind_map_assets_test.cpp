/*
 * Tests loadEncryptedBinaryAsset, which returns an asset's bytes from its ".enc" file or its plain
 * file, or nothing when neither exists. The ".enc" text is first decoded as base64, and the
 * loader's one-character-per-byte form is the fallback. When only the plain file exists, the bytes
 * are also stored encrypted as base64 under the documents folder. A failure to write that copy is
 * logged but still returns the bytes.
 */
#include "domain/documents/mind_map_assets.h"

#include <gtest/gtest.h>

#include "domain/content/asset_loader.h"
#include "domain/support/base64.h"
#include "domain/support/utf8.h"
#include "tests/support/log_capture.h"
#include "tests/support/quiz_test_files.h"
#include "tests/support/temporary_folder.h"

namespace trainer {
namespace {

using testing::kTestKey;

const std::string kPath = "assets/documents/mindmap-en.png";
// The length is passed explicitly so that every byte of the literal is kept, including any zero
// byte that would otherwise end the string.
const std::string kBytes("\x89PNG\r\n\x1A\n\x00\xFF\x80", 11);

class MindMapAssetsTest : public ::testing::Test {
protected:
    // Uses the same key inputs as the loader, so the loader can decrypt what the tests write.
    std::string encrypt(const std::string& plain) const {
        return EncryptionUtils::encrypt(plain, kTestKey.storeId, kTestKey.productPrefix);
    }
    // The copy is named after the asset's file name alone, under "data/quizzes/encrypted" in the
    // documents folder.
    std::filesystem::path copyFile() const {
        return m_folder.path() / "documents" / "data" / "quizzes" / "encrypted" /
               "mindmap-en.png.enc";
    }

    testing::TemporaryFolder m_folder;
    AssetLoader m_loader{AssetFolder(m_folder.path() / "bundle"), m_folder.path() / "documents",
                         kTestKey};
    testing::LogCapture m_logs;
};

TEST_F(MindMapAssetsTest, OwnEncryptedFormIsReadAndLeavesNoCopy) {
    m_folder.write("bundle/documents/mindmap-en.png.enc", encrypt(base64Encode(kBytes)));

    EXPECT_EQ(loadEncryptedBinaryAsset(m_loader, kPath), kBytes);
    EXPECT_FALSE(std::filesystem::exists(copyFile()));
}

TEST_F(MindMapAssetsTest, PlainFileIsReadAndStoredOnceMoreEncrypted) {
    m_folder.write("bundle/documents/mindmap-en.png", kBytes);

    EXPECT_EQ(loadEncryptedBinaryAsset(m_loader, kPath), kBytes);
    const std::string copy = m_folder.read(copyFile());
    EXPECT_EQ(
        base64Decode(EncryptionUtils::decrypt(copy, kTestKey.storeId, kTestKey.productPrefix)),
        kBytes);
    EXPECT_TRUE(m_logs.contains(
        "Encrypted asset not found or error during decryption, trying unencrypted: " + kPath));
    // Only the start of the message is checked, so the exact destination text is not fixed.
    EXPECT_TRUE(m_logs.contains("Saved encrypted version of mindmap-en.png to "));
}

TEST_F(MindMapAssetsTest, LoaderFormOfTheEncryptedFileIsTheFallback) {
    // One character per byte, as the shared loader reads binary assets.
    m_folder.write("bundle/documents/mindmap-en.png.enc", encrypt(utf8::latin1ToUtf8(kBytes)));

    EXPECT_EQ(loadEncryptedBinaryAsset(m_loader, kPath), kBytes);
}

TEST_F(MindMapAssetsTest, CopyThatCannotBeWrittenIsLoggedAndTheBytesAreStillGiven) {
    m_folder.write("bundle/documents/mindmap-en.png", kBytes);
    // A file where the copies' folder should be.
    m_folder.write("documents/data/quizzes/encrypted", "in the way");

    EXPECT_EQ(loadEncryptedBinaryAsset(m_loader, kPath), kBytes);
    EXPECT_TRUE(m_logs.contains("Error loading binary asset: " + kPath));
}

TEST_F(MindMapAssetsTest, MissingAssetGivesNone) {
    // A missing asset writes no copy.
    EXPECT_EQ(loadEncryptedBinaryAsset(m_loader, kPath), std::nullopt);
    EXPECT_FALSE(std::filesystem::exists(copyFile()));
}

}  // namespace
}  // namespace trainer
