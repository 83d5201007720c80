/*
 * Places assets for tests in a temporary folder and points the process-wide asset loader at it,
 * using the key inputs of the config current at that moment, so screens read the files as if
 * installed. Asset paths are passed with their leading "assets/", which `below` strips before
 * joining them to a root. Constructing `TestAssets` installs the loader; the write methods then
 * put plain files or ".enc" files there. The encrypted forms differ only in what is encrypted: the
 * text itself, each byte widened to one UTF-8 character, or the bytes' Base64 text.
 */
#include "tests/app/documents/document_test_assets.h"

#include "app/shell/app_router.h"
#include "domain/config/app_config.h"
#include "domain/content/asset_loader.h"
#include "domain/content/encryption_utils.h"
#include "domain/content/quiz_list_manager.h"
#include "domain/content/quiz_manager.h"
#include "domain/support/base64.h"
#include "domain/support/file_reader.h"
#include "domain/support/utf8.h"
#include "tests/app/support/screen_fixture.h"

namespace trainer::testing {
namespace {

// The key inputs are read from the current config at each call, so an edition swapped in before
// the write decides the key.
std::string encrypted(const std::string& plain) {
    const ContentKeyInputs key = contentKeyInputs(AppConfig::instance());
    return EncryptionUtils::encrypt(plain, key.storeId, key.productPrefix);
}

// Drops as many characters as "assets/" has without checking them, so every path passed in must
// begin with that prefix.
std::filesystem::path below(const std::filesystem::path& root, const std::string& assetPath) {
    return root / assetPath.substr(std::string("assets/").size());
}

}  // namespace

std::string installedAsset(const std::string& assetPath) {
    return readFileBytes(below(installedAssets(), assetPath));
}

// The loader reads from the folder's "assets" subfolder, the same root `fileOf` writes under.
TestAssets::TestAssets() {
    const AppConfig& config = AppConfig::instance();
    AssetLoader::setInstanceForTesting(std::make_unique<AssetLoader>(
        AssetFolder(m_folder.path() / "assets"), config.path(), contentKeyInputs(config)));
}

std::filesystem::path TestAssets::fileOf(const std::string& assetPath) const {
    return below(m_folder.path() / "assets", assetPath);
}

void TestAssets::writePlain(const std::string& assetPath, const std::string& bytes) const {
    // The temporary folder's `write` takes a path relative to itself, so the full path from
    // `fileOf` is made relative first.
    m_folder.write(std::filesystem::relative(fileOf(assetPath), m_folder.path()), bytes);
}

void TestAssets::writeEncryptedText(const std::string& assetPath, const std::string& text) const {
    writePlain(assetPath + ".enc", encrypted(text));
}

void TestAssets::writeEncryptedBytes(const std::string& assetPath, const std::string& bytes) const {
    writePlain(assetPath + ".enc", encrypted(utf8::latin1ToUtf8(bytes)));
}

void TestAssets::writeMindMapEncrypted(const std::string& assetPath,
                                       const std::string& bytes) const {
    writePlain(assetPath + ".enc", encrypted(base64Encode(bytes)));
}

void TestAssets::remove(const std::string& assetPath) const {
    std::filesystem::remove(fileOf(assetPath));
}

}  // namespace trainer::testing
