#pragma once

// What the document screens' tests share: a folder of assets written by a test and read through the
// process-wide loader while the test runs.

#include <string>

#include "domain/content/quiz.h"
#include "tests/support/temporary_folder.h"

namespace trainer::testing {

// The bytes of an installed asset ("assets/...").
std::string installedAsset(const std::string& assetPath);

class TestAssets {
public:
    // Installs a loader over the folder with the edition's key (the screen fixture removes it).
    TestAssets();

    void writePlain(const std::string& assetPath, const std::string& bytes) const;
    // The shared loader's encrypted forms: a text, and bytes as one character each.
    void writeEncryptedText(const std::string& assetPath, const std::string& text) const;
    void writeEncryptedBytes(const std::string& assetPath, const std::string& bytes) const;
    // The mind map's own encrypted form: the Base64 text of the bytes, encrypted.
    void writeMindMapEncrypted(const std::string& assetPath, const std::string& bytes) const;
    void remove(const std::string& assetPath) const;

private:
    std::filesystem::path fileOf(const std::string& assetPath) const;

    TemporaryFolder m_folder;
};

}  // namespace trainer::testing
