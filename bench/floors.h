#pragma once

// The floors the engine's paths are measured against: work that no implementation of them can
// skip. Decoding and decrypting the encrypted content files with OpenSSL alone, and writing a
// buffer of the size of the statistics files to disk in one atomic step.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace trainer::bench {

// The Base64 texts of the encrypted files, read once.
std::vector<std::string> encryptedTexts(const std::filesystem::path& assetsRoot,
                                        const std::string& stem);

// OpenSSL alone, in this process: its Base64 decoder (EVP_DecodeBlock), then AES-256-CTR with
// the build's key, over each text; returns the decrypted bytes.
std::size_t decodeAndDecrypt(const std::vector<std::string>& texts);

// Writes the content to a ".tmp" sibling of target, syncs it and renames it over target.
void writeSyncRename(const std::filesystem::path& target, std::string_view content);

}  // namespace trainer::bench
