#pragma once

// Reads the shipped content of a quiz from the application's assets. The encrypted files are
// used only when the three CSV files all decrypt; otherwise every file is read plain, and
// encrypted copies of the four plain files are then stored in the user's data folder.

#include <filesystem>
#include <string>

#include "domain/content/asset_folder.h"
#include "domain/content/encryption_utils.h"
#include "domain/content/quiz.h"

namespace trainer {

// Whether the assets ship the metadata of the stem's quiz at all, plain or encrypted.
bool shipsQuizContent(const AssetFolder& assets, const std::string& stem);

class ShippedQuizReader {
public:
    ShippedQuizReader(AssetFolder assets, std::filesystem::path copiesFolder, ContentKeyInputs key);

    // The shipped quiz of the file stem; throws the underlying error (asset missing, decryption,
    // JSON or CSV failure) when the plain read fails too. A copy that cannot be written is
    // logged and does not fail the read.
    Quiz read(const std::string& stem) const;

    // Whether the quiz's metadata is shipped at all, plain or encrypted.
    bool hasContent(const std::string& stem) const;

private:
    // The plain text of each content file as read.
    struct PlainTexts {
        std::string metadata;
        std::string categories;
        std::string explanations;
        std::string questions;
    };

    Quiz readEncrypted(const std::string& stem) const;
    Quiz readPlain(const std::string& stem, PlainTexts& texts) const;
    void storeEncryptedCopies(const std::string& stem, const PlainTexts& texts) const;

    AssetFolder m_assets;
    std::filesystem::path m_copiesFolder;
    ContentKeyInputs m_key;
};

}  // namespace trainer
