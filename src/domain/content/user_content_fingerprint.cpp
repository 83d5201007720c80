/*
 * Combines, for each content file of the stem, whether it exists and a hash of its bytes into one
 * value; any filesystem or read error yields none instead of a value.
 */
#include "domain/content/user_content_fingerprint.h"

#include <array>
#include <fstream>
#include <string_view>
#include <system_error>

#include "domain/content/quiz_content_files.h"
#include "domain/support/hash.h"

namespace trainer {
namespace {

constexpr std::size_t kChunk = 64 * 1024;

// The bytes' hash, read a chunk at a time: a large file needs no buffer of its size. None when
// the file cannot be read to its end.
std::optional<std::size_t> bytesHash(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::array<char, kChunk> chunk;
    std::size_t hash = 0;
    std::size_t total = 0;
    // A short read sets eof and fail, ending the loop after its partial chunk is hashed; a file
    // ending on a chunk boundary takes one more, empty read.
    while (in) {
        in.read(chunk.data(), chunk.size());
        const auto count = static_cast<std::size_t>(in.gcount());
        hashCombine(hash, hashValue(std::string_view(chunk.data(), count)));
        total += count;
    }
    // Stopping without eof means a read error, so the hash would cover only part of the file.
    if (!in.eof()) {
        return std::nullopt;
    }
    hashCombine(hash, total);
    return hash;
}

}  // namespace

std::optional<std::size_t> userContentFingerprint(const std::filesystem::path& quizFolder,
                                                  std::string_view stem) {
    std::size_t fingerprint = 0;
    for (const std::filesystem::path& file : contentFiles(quizFolder, stem)) {
        std::error_code error;
        const bool exists = std::filesystem::exists(file, error);
        if (error) {
            return std::nullopt;
        }
        // Mixing in existence itself is what keeps a missing file from hashing like an empty one.
        hashCombine(fingerprint, hashValue(exists));
        if (!exists) {
            continue;
        }
        const std::optional<std::size_t> bytes = bytesHash(file);
        if (!bytes) {
            return std::nullopt;
        }
        hashCombine(fingerprint, *bytes);
    }
    return fingerprint;
}

}  // namespace trainer
