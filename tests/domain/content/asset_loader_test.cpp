/*
 * Tests AssetLoader against a temporary folder laid out as a "bundle" folder for assets and a
 * "documents" folder for stored copies. Each test writes plain or encrypted files for an asset
 * path, calls loadAssetContent, loadBinaryAsset or assetExists, and checks both the result and the
 * exact log lines that LogCapture collected. An ".enc" file is preferred over the plain one
 * whenever it decrypts. A plain text fallback also stores an encrypted copy under the documents
 * folder. Paths that are not asset paths give nothing, and the last test covers the process-wide
 * instance built from AppConfig.
 */
#include "domain/content/asset_loader.h"

#include <gtest/gtest.h>

#include "domain/config/app_config.h"
#include "domain/support/utf8.h"
#include "tests/support/log_capture.h"
#include "tests/support/temporary_folder.h"

namespace trainer {
namespace {

using testing::LogCapture;
using testing::TemporaryFolder;

// The same store id and prefix build m_loader and encrypt or decrypt every fixture file, so the
// loader can read what the tests write and the tests can read the copies it stores.
const ContentKeyInputs kKey{"4701839260", "esterby"};

class AssetLoaderTest : public ::testing::Test {
protected:
    // An asset below the bundle folder, by its asset path ("assets/...").
    void writeAsset(const std::string& assetPath, const std::string& content) const {
        // Maps an asset path onto the bundle folder by dropping the "assets/" prefix, e.g.
        // "assets/a.txt" is written as bundle/a.txt, matching the AssetFolder that m_loader is
        // rooted at.
        m_folder.write("bundle/" + assetPath.substr(std::string("assets/").size()), content);
    }
    void writeEncryptedAsset(const std::string& assetPath, const std::string& plain) const {
        // The encrypted twin sits beside the plain file under the asset path plus ".enc" and holds
        // the Base64 text that EncryptionUtils::encrypt returns.
        writeAsset(assetPath + ".enc",
                   EncryptionUtils::encrypt(plain, kKey.storeId, kKey.productPrefix));
    }
    std::filesystem::path copiesFolder() const {
        // Where the loader stores encrypted copies of plain text it had to fall back to; tests
        // that expect no copy check that this folder was never created.
        return m_folder.path() / "documents" / "data" / "quizzes" / "encrypted";
    }
    std::string decryptCopy(const std::string& fileName) const {
        // Reads a stored copy and decrypts it with kKey, so a test can compare the copy with the
        // plain text that was loaded.
        return EncryptionUtils::decrypt(m_folder.read(copiesFolder() / fileName), kKey.storeId,
                                        kKey.productPrefix);
    }

    // Must be declared before m_loader, because members are built in declaration order and
    // m_loader's initializer needs m_folder.path().
    TemporaryFolder m_folder;
    AssetLoader m_loader{AssetFolder(m_folder.path() / "bundle"), m_folder.path() / "documents",
                         kKey};
    LogCapture m_logs;
};

// With both files present the decrypted ".enc" content wins over the plain file, and since nothing
// was read from plain text no copy folder appears.
TEST_F(AssetLoaderTest, PrefersEncryptedAssetWhenItDecrypts) {
    writeAsset("assets/documents/page.html", "plain");
    writeEncryptedAsset("assets/documents/page.html", "secret");

    EXPECT_EQ(m_loader.loadAssetContent("assets/documents/page.html"), "secret");
    EXPECT_TRUE(m_logs.contains(
        "AssetLoader: Successfully loaded and decrypted assets/documents/page.html.enc"));
    EXPECT_FALSE(std::filesystem::exists(copiesFolder()));
}

// The copy is deleted after each read, so the second pass proves that it is written again on every
// plain read and not only the first; the copy is named by the file name alone plus ".enc", flat in
// the copies folder.
TEST_F(AssetLoaderTest, PlainFallbackStoresEncryptedCopyAtEveryRead) {
    writeAsset("assets/data/quizzes/quiz_data/Net-en-glossary.csv", "headline\n\xC3\xBC");

    for (int read = 0; read < 2; ++read) {
        EXPECT_EQ(m_loader.loadAssetContent("assets/data/quizzes/quiz_data/Net-en-glossary.csv"),
                  "headline\n\xC3\xBC");
        EXPECT_EQ(decryptCopy("Net-en-glossary.csv.enc"), "headline\n\xC3\xBC");
        std::filesystem::remove(copiesFolder() / "Net-en-glossary.csv.enc");
    }
    const std::vector<std::string> lines = m_logs.lines();
    // Three lines per read (not found, loaded unencrypted, saved) over two reads.
    ASSERT_EQ(lines.size(), 6u);
    // rfind with position 0 only matches at the start, so this checks a prefix and leaves the rest
    // of the line unchecked.
    EXPECT_EQ(lines[0].rfind("AssetLoader: Encrypted asset not found, trying unencrypted: ", 0),
              0u);
    EXPECT_EQ(lines[1],
              "AssetLoader: Successfully loaded unencrypted "
              "assets/data/quizzes/quiz_data/Net-en-glossary.csv");
    EXPECT_EQ(lines[2], "AssetLoader: Saved encrypted version of Net-en-glossary.csv");
}

// An ".enc" file that fails to decrypt is logged with the same "not found" message as a missing
// one, and the plain twin is returned.
TEST_F(AssetLoaderTest, UndecryptableEncryptedAssetFallsBackToPlainTwin) {
    writeAsset("assets/a.txt", "plain");
    writeAsset("assets/a.txt.enc", "not base64 at all");
    EXPECT_EQ(m_loader.loadAssetContent("assets/a.txt"), "plain");
    EXPECT_TRUE(m_logs.contains("Encrypted asset not found, trying unencrypted"));
}

TEST_F(AssetLoaderTest, CopyThatCannotBeWrittenDoesNotStopTheLoad) {
    writeAsset("assets/a.txt", "plain");
    // A file placed where the copies folder belongs makes storing the copy fail; the load must
    // still return the plain text and only log the error.
    m_folder.write("documents/data/quizzes/encrypted", "a file where the folder belongs");

    EXPECT_EQ(m_loader.loadAssetContent("assets/a.txt"), "plain");
    EXPECT_TRUE(m_logs.contains("AssetLoader: Error saving encrypted version of assets/a.txt"));
}

// Both text and binary reads return nullopt for a missing asset, each with its own log prefix.
TEST_F(AssetLoaderTest, MissingAssetGivesNoneWithLogLine) {
    EXPECT_EQ(m_loader.loadAssetContent("assets/none.txt"), std::nullopt);
    EXPECT_EQ(m_loader.loadBinaryAsset("assets/none.png"), std::nullopt);
    EXPECT_TRUE(m_logs.contains("AssetLoader: Error loading asset: assets/none.txt"));
    EXPECT_TRUE(m_logs.contains("AssetLoader: Error loading binary asset: assets/none.png"));
}

TEST_F(AssetLoaderTest, PathsOutsideTheAssetsFolderGiveNone) {
    m_folder.write("secret.txt", "outside");
    m_folder.write("bundle/plain.txt", "inside");
    // Covers "..", an empty component, an absolute path, a path without the "assets/" prefix and a
    // backslash separator; the read after the loop shows the same file loads through a proper
    // asset path, so only the path form is refused.
    for (const char* path : {"assets/../secret.txt", "assets//plain.txt", "/etc/hostname",
                             "plain.txt", "assets/..\\secret.txt"}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(m_loader.loadAssetContent(path), std::nullopt);
        EXPECT_FALSE(m_loader.assetExists(path));
    }
    EXPECT_EQ(m_loader.loadAssetContent("assets/plain.txt"), "inside");
}

TEST_F(AssetLoaderTest, BinaryPlainAssetLeavesNoCopy) {
    // The length 10 is given explicitly, because the bytes contain a zero that would otherwise end
    // the string early.
    const std::string picture("\x89PNG\r\n\x1A\n\x00\xFF", 10);
    writeAsset("assets/images/map.png", picture);

    EXPECT_EQ(m_loader.loadBinaryAsset("assets/images/map.png"), picture);
    EXPECT_TRUE(m_logs.contains(
        "AssetLoader: Successfully loaded unencrypted binary assets/images/map.png"));
    // Binary plain reads store no encrypted copy, unlike text reads.
    EXPECT_FALSE(std::filesystem::exists(copiesFolder()));
}

TEST_F(AssetLoaderTest, EncryptedBinaryAssetGivesExactlyItsBytes) {
    // Binary content is encrypted as latin1ToUtf8 text, one character per byte, and
    // loadBinaryAsset turns it back into exactly those three bytes, the zero included.
    writeEncryptedAsset("assets/images/map.png",
                        utf8::latin1ToUtf8(std::string("\x00\xFF\x80", 3)));

    EXPECT_EQ(m_loader.loadBinaryAsset("assets/images/map.png"), std::string("\x00\xFF\x80", 3));
    EXPECT_TRUE(m_logs.contains(
        "AssetLoader: Successfully loaded and decrypted binary assets/images/map.png.enc"));
}

// The ".enc" content holds a character that cannot map back to one byte, so with no plain twin the
// read gives nullopt; once a plain twin exists it is returned and the fallback is logged.
TEST_F(AssetLoaderTest, EncryptedBinaryWithCharacterAboveLatin1IsNotDecrypted) {
    writeEncryptedAsset("assets/images/map.png", "\xE2\x82\xAC");
    EXPECT_EQ(m_loader.loadBinaryAsset("assets/images/map.png"), std::nullopt);

    writeAsset("assets/images/map.png", "raw");
    EXPECT_EQ(m_loader.loadBinaryAsset("assets/images/map.png"), "raw");
    EXPECT_TRUE(
        m_logs.contains("AssetLoader: Encrypted binary asset not found, trying unencrypted"));
}

// The log lines show the order of checks: the ".enc" file first, then the plain file as text, then
// as binary, and the binary miss is the line logged when nothing exists.
TEST_F(AssetLoaderTest, ExistenceIsDecidedByReadingInOrder) {
    writeEncryptedAsset("assets/enc.html", "x");
    writeAsset("assets/plain.html", "x");
    writeAsset("assets/picture.png", std::string("\xFF\xD8\xFF", 3));

    const std::pair<const char*, const char*> found[] = {
        {"assets/enc.html", "AssetLoader: Found encrypted asset at assets/enc.html.enc"},
        {"assets/plain.html", "AssetLoader: Found unencrypted asset at assets/plain.html"},
        {"assets/picture.png", "AssetLoader: Found unencrypted binary asset at assets/picture.png"},
    };
    for (const auto& [path, line] : found) {
        SCOPED_TRACE(path);
        EXPECT_TRUE(m_loader.assetExists(path));
        EXPECT_TRUE(m_logs.contains(line));
    }
    EXPECT_FALSE(m_loader.assetExists("assets/none.pdf"));
    EXPECT_TRUE(m_logs.contains("AssetLoader: Binary asset not found: assets/none.pdf"));
    // Existence checks read files but never store copies.
    EXPECT_FALSE(std::filesystem::exists(copiesFolder()));
}

// An asset path is "assets/" followed by one or more non-empty components; ".", "..", backslashes,
// a drive-like colon, a leading slash or a trailing ".." all disqualify it.
TEST(AssetPath, OnlyPlainComponentsBelowTheAssetsFolderAreAssetPaths) {
    for (const char* path :
         {"assets/documents/x-en.pdf", "assets/a", "assets/data/quizzes/q.csv"}) {
        EXPECT_TRUE(isAssetPath(path)) << path;
    }
    for (const char* path : {"assets/../secret.txt", "assets/./x", "assets//x", "assets/", "assets",
                             "/etc/hostname", "/assets/x", "documents/x", "assets/a\\..\\b",
                             "assets/C:x", "../assets/x", "assets/x/.."}) {
        EXPECT_FALSE(isAssetPath(path)) << path;
    }
}

// AppConfig for the edition "Esterby" must give the same key inputs as kKey, since the stored copy
// decrypts with kKey; the copy lands in the documents folder that AppConfig names.
TEST(AssetLoaderInstance, InitializeUsesTheConfiguredEditionAndDocumentsFolder) {
    const TemporaryFolder folder;
    folder.write("bundle/a.txt", "plain");
    AppConfig::setInstanceForTesting(
        std::make_unique<AppConfig>("Esterby", folder.path() / "documents"));
    // Clears any instance left by other code so that initialize does not throw for being called
    // twice.
    AssetLoader::setInstanceForTesting(nullptr);

    AssetLoader::initialize(folder.path() / "bundle");
    EXPECT_EQ(AssetLoader::instance().loadAssetContent("assets/a.txt"), "plain");
    EXPECT_EQ(EncryptionUtils::decrypt(folder.read("documents/data/quizzes/encrypted/a.txt.enc"),
                                       kKey.storeId, kKey.productPrefix),
              "plain");
    EXPECT_EQ(&AssetLoader::instance(), &AssetLoader::instance());
    // A second initialize while an instance exists throws logic_error.
    EXPECT_THROW(AssetLoader::initialize(folder.path()), std::logic_error);

    // Both singletons are reset so later tests see no leftover global state; instance() then
    // throws logic_error.
    AssetLoader::setInstanceForTesting(nullptr);
    AppConfig::setInstanceForTesting(nullptr);
    EXPECT_THROW(AssetLoader::instance(), std::logic_error);
}

}  // namespace
}  // namespace trainer
