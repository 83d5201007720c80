/*
 * Loads assets by trying the encrypted form first and falling back to the plain file, logging each
 * attempt. The loader is a process-wide singleton built from the asset folder, the documents
 * folder and key inputs taken from AppConfig, so AppConfig::initialize must run before
 * AssetLoader::initialize. A text load served from the plain file also writes an encrypted copy
 * into the documents folder; binary loads do not. The existence checks read the whole asset
 * through the same readers rather than only testing for a file.
 */
#include "domain/content/asset_loader.h"

#include <functional>
#include <stdexcept>

#include "domain/config/app_config.h"
#include "domain/content/encrypted_asset.h"
#include "domain/content/encrypted_copy.h"
#include "domain/support/log.h"

namespace trainer {
namespace {

// A function-local static slot for the singleton, shared by initialize, instance and
// setInstanceForTesting.
std::unique_ptr<AssetLoader>& storedInstance() {
    static std::unique_ptr<AssetLoader> instance;
    return instance;
}

void logLine(const std::string& message, const std::string& error = {}) {
    // Prefixes each message with "AssetLoader: " and passes any error text as a separate field.
    log::write({{}, "AssetLoader: " + message, error, 0});
}

// The log lines of one kind of load and of its existence check.
struct LoadLines {
    std::string_view decrypted;  // + P + ".enc"
    std::string_view fallback;
    std::string_view plain;           // + P
    std::string_view failure;         // + P
    std::string_view foundEncrypted;  // + P + ".enc"
    std::string_view foundPlain;      // + P
};

constexpr LoadLines kTextLoad{
    "Successfully loaded and decrypted ", "Encrypted asset not found, trying unencrypted",
    "Successfully loaded unencrypted ",   "Error loading asset: ",
    "Found encrypted asset at ",          "Found unencrypted asset at "};
constexpr LoadLines kBinaryLoad{"Successfully loaded and decrypted binary ",
                                "Encrypted binary asset not found, trying unencrypted",
                                "Successfully loaded unencrypted binary ",
                                "Error loading binary asset: ",
                                "Found encrypted binary asset at ",
                                "Found unencrypted binary asset at "};

using Reader = std::function<std::string(std::string_view)>;

struct Loaded {
    std::string content;
    // True when the content came from the plain file, which for text triggers storing an encrypted
    // copy.
    bool fromPlain;
};

// The encrypted form through readEncrypted, else the plain form through readPlain; both are
// given the plain path.
std::optional<Loaded> loadPreferringEncrypted(std::string_view path, const LoadLines& lines,
                                              const Reader& readEncrypted,
                                              const Reader& readPlain) {
    const std::string encrypted = encryptedAssetPath(path);
    try {
        // Any exception from the encrypted read, whether absence or a decrypt failure, leads to
        // the plain fallback and is logged with the fallback line.
        std::string content = readEncrypted(path);
        logLine(std::string(lines.decrypted) + encrypted);
        return Loaded{std::move(content), false};
    } catch (const std::exception& error) {
        logLine(std::string(lines.fallback), error.what());
    }
    try {
        std::string content = readPlain(path);
        logLine(std::string(lines.plain) + std::string(path));
        return Loaded{std::move(content), true};
    } catch (const std::exception& error) {
        // When both reads fail, the failure is logged and reported as none rather than thrown.
        logLine(std::string(lines.failure) + std::string(path), error.what());
        return std::nullopt;
    }
}

// None when read succeeds, else the error's text.
std::optional<std::string> readFailure(const Reader& read, std::string_view path) {
    try {
        // The result is discarded because only success matters, so each check costs a full read.
        read(path);
        return std::nullopt;
    } catch (const std::exception& error) {
        return error.what();
    }
}

// None when the encrypted or else the plain form can be read, else why the plain one cannot.
std::optional<std::string> findPreferringEncrypted(std::string_view path, const LoadLines& lines,
                                                   const Reader& read) {
    const std::string encrypted = encryptedAssetPath(path);
    // Unlike loading, the reader here gets the encrypted path itself and reads it as a plain
    // asset, so a found .enc file has only been read, not decrypted.
    const auto encryptedFailure = readFailure(read, encrypted);
    if (!encryptedFailure) {
        logLine(std::string(lines.foundEncrypted) + encrypted);
        return std::nullopt;
    }
    logLine(std::string(lines.fallback), *encryptedFailure);
    auto plainFailure = readFailure(read, path);
    if (!plainFailure) {
        logLine(std::string(lines.foundPlain) + std::string(path));
    }
    // Holds the plain read's error for the caller to log; the encrypted failure was already logged
    // above.
    return plainFailure;
}

}  // namespace

AssetLoader::AssetLoader(AssetFolder assets, const std::filesystem::path& documentsFolder,
                         ContentKeyInputs key)
    : m_assets(std::move(assets)),
      m_copiesFolder(encryptedCopiesFolder(documentsFolder)),
      m_key(std::move(key)) {}

void AssetLoader::initialize(const std::filesystem::path& assetsFolder) {
    if (storedInstance()) {
        throw std::logic_error("AssetLoader is already initialized");
    }
    const AppConfig& config = AppConfig::instance();
    // Calls AppConfig::instance, which throws logic_error if the configuration has not been
    // initialized first.
    storedInstance() = std::make_unique<AssetLoader>(AssetFolder(assetsFolder), config.path(),
                                                     contentKeyInputs(config));
}

const AssetLoader& AssetLoader::instance() {
    if (!storedInstance()) {
        throw std::logic_error("AssetLoader is not initialized");
    }
    return *storedInstance();
}

void AssetLoader::setInstanceForTesting(std::unique_ptr<AssetLoader> loader) {
    storedInstance() = std::move(loader);
}

std::optional<std::string> AssetLoader::loadAssetContent(std::string_view path) const {
    const auto readEncrypted = [this](std::string_view plain) {
        return readEncryptedAsset(m_assets, plain, m_key);
    };
    const auto readText = [this](std::string_view plain) { return m_assets.readText(plain); };
    auto loaded = loadPreferringEncrypted(path, kTextLoad, readEncrypted, readText);
    if (!loaded) {
        return std::nullopt;
    }
    if (loaded->fromPlain) {
        // Only text read from the plain file is copied; storeEncryptedCopy catches its own errors,
        // so a failed copy still returns the loaded content.
        storeEncryptedCopy(path, loaded->content);
    }
    return std::move(loaded->content);
}

std::optional<std::string> AssetLoader::loadBinaryAsset(std::string_view path) const {
    const auto readEncrypted = [this](std::string_view plain) {
        return readEncryptedBinaryAsset(m_assets, plain, m_key);
    };
    const auto readBytes = [this](std::string_view plain) { return m_assets.readBytes(plain); };
    auto loaded = loadPreferringEncrypted(path, kBinaryLoad, readEncrypted, readBytes);
    if (!loaded) {
        return std::nullopt;
    }
    return std::move(loaded->content);
}

bool AssetLoader::assetExists(std::string_view path) const {
    const Reader readText = [this](std::string_view asset) { return m_assets.readText(asset); };
    // The text check runs first; when it fails, the binary check reads the same paths again with
    // readBytes, so an asset whose bytes are not valid UTF-8 is still found.
    return !findPreferringEncrypted(path, kTextLoad, readText) || checkBinaryAssetExists(path);
}

bool AssetLoader::checkBinaryAssetExists(std::string_view path) const {
    const Reader readBytes = [this](std::string_view asset) { return m_assets.readBytes(asset); };
    const auto failure = findPreferringEncrypted(path, kBinaryLoad, readBytes);
    if (failure) {
        // Only this path logs a not-found line, and assetExists reaches it only after the text
        // check has failed.
        logLine("Binary asset not found: " + std::string(path), *failure);
    }
    return !failure;
}

std::string AssetLoader::readEncryptedText(std::string_view path) const {
    // Decrypts through the same helper as loadAssetContent but without the plain fallback or
    // logging, so failures throw to the caller.
    return readEncryptedAsset(m_assets, path, m_key);
}

std::filesystem::path AssetLoader::saveEncryptedCopy(std::string_view path,
                                                     std::string_view text) const {
    // The copy is named by the asset's last segment alone, so assets with the same file name in
    // different folders share one copy file.
    return writeEncryptedCopy(m_copiesFolder, assetFileName(path), text, m_key);
}

void AssetLoader::storeEncryptedCopy(std::string_view path, std::string_view text) const {
    try {
        saveEncryptedCopy(path, text);
        logLine("Saved encrypted version of " + std::string(assetFileName(path)));
    } catch (const std::exception& error) {
        logLine("Error saving encrypted version of " + std::string(path), error.what());
    }
}

}  // namespace trainer
