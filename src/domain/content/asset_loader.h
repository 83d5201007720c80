#pragma once

// The one shared reader of assets that may ship plain (P) or encrypted (P + ".enc"): it prefers
// the encrypted form, falls back to the plain one, and after every plain text read stores an
// encrypted copy in the user's data folder. It never fails: a missing or unreadable asset gives
// none (or false) after a log line on the debug channel.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "domain/content/asset_folder.h"
#include "domain/content/encryption_utils.h"

namespace trainer {

class AssetLoader {
public:
    AssetLoader(AssetFolder assets, const std::filesystem::path& documentsFolder,
                ContentKeyInputs key);

    // Creates the process-wide instance over the installed assets folder, with the documents
    // folder and the edition of AppConfig::instance(); fails when already set.
    static void initialize(const std::filesystem::path& assetsFolder);
    // The process-wide instance; fails before initialize.
    static const AssetLoader& instance();
    // Replaces the instance (tests make a fresh one over a temporary folder).
    static void setInstanceForTesting(std::unique_ptr<AssetLoader> loader);

    // The text of P + ".enc" decrypted, else the text of P (then an encrypted copy is stored).
    std::optional<std::string> loadAssetContent(std::string_view path) const;
    // The bytes of P + ".enc" decrypted (one byte per character of its plain text), else the
    // bytes of P; no copy is stored.
    std::optional<std::string> loadBinaryAsset(std::string_view path) const;
    // Whether P + ".enc" or P can be read as text, else checkBinaryAssetExists. Nothing is
    // decrypted.
    bool assetExists(std::string_view path) const;
    // Whether P + ".enc" or P can be read as bytes.
    bool checkBinaryAssetExists(std::string_view path) const;

    // The text of P + ".enc", decrypted with the edition's key, without any fallback or log
    // line. Throws AssetError when it is absent or not text, DecryptionError when it does not
    // decrypt.
    std::string readEncryptedText(std::string_view path) const;
    // Encrypts the text with the edition's key and writes it as the copy of the asset path (its
    // last segment + ".enc" in the folder of encrypted copies). Returns the file; throws on
    // failure.
    std::filesystem::path saveEncryptedCopy(std::string_view path, std::string_view text) const;

private:
    void storeEncryptedCopy(std::string_view path, std::string_view text) const;

    AssetFolder m_assets;
    std::filesystem::path m_copiesFolder;
    ContentKeyInputs m_key;
};

}  // namespace trainer
