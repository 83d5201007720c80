#pragma once

// Encrypted copies of assets that were read in plain, kept in the user's data folder. Nothing in
// the program reads them back.

#include <filesystem>
#include <string_view>

#include "domain/content/encryption_utils.h"

namespace trainer {

// The folder of encrypted copies: the documents folder, "data", "quizzes", "encrypted".
std::filesystem::path encryptedCopiesFolder(const std::filesystem::path& documentsFolder);

// Encrypts the text under the key inputs and writes it, atomically, to folder / (fileName +
// ".enc"), creating the folder with all missing parents and replacing an earlier copy. Returns
// the file written; throws on any failure (FileError, UnsafeFileName).
std::filesystem::path writeEncryptedCopy(const std::filesystem::path& folder,
                                         std::string_view fileName, std::string_view plainText,
                                         const ContentKeyInputs& key);

}  // namespace trainer
