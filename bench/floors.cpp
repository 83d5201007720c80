/*
 * Measures the floors for the ratio benchmark. The encrypted texts are read from disk once, and
 * decodeAndDecrypt then repeats only OpenSSL's Base64 and AES-CTR work over them, with key and IV
 * from the same EncryptionUtils helpers that encrypt the generated files. writeSyncRename gives
 * the cost of a durable atomic write.
 */
#include "floors.h"

#include <fcntl.h>
#include <openssl/evp.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <stdexcept>

#include "domain/config/app_config.h"
#include "domain/content/content_cipher.h"
#include "domain/content/encryption_utils.h"
#include "domain/content/quiz_content_files.h"
#include "domain/support/file_reader.h"

namespace trainer::bench {

std::vector<std::string> encryptedTexts(const std::filesystem::path& assetsRoot,
                                        const std::string& stem) {
    const std::filesystem::path folder = assetsRoot / "data" / "quizzes" / "quiz_data";
    std::vector<std::string> texts;
    // Four texts in this order, one per content file, each named by contentFileName plus ".enc".
    for (std::string_view suffix :
         {kMetadataSuffix, kCategoriesSuffix, kExplanationsSuffix, kQuestionsSuffix}) {
        texts.push_back(readFileBytes(folder / (contentFileName(stem, suffix) + ".enc")));
    }
    return texts;
}

std::size_t decodeAndDecrypt(const std::vector<std::string>& texts) {
    const ContentKeyInputs key = contentKeyInputs(AppConfig(AppConfig::builtInEditionName(), {}));
    const std::string aesKey = EncryptionUtils::generateKey(key.storeId, key.productPrefix);
    const cipher::Iv iv = EncryptionUtils::generateIV(key.storeId, key.productPrefix);
    std::size_t plainBytes = 0;
    for (const std::string& text : texts) {
        // Four Base64 characters decode to at most three bytes, so this bounds the output; the
        // decrypted text later overwrites this same buffer.
        std::string bytes(text.size() / 4 * 3, '\0');
        auto* data = reinterpret_cast<unsigned char*>(bytes.data());
        const int decoded =
            EVP_DecodeBlock(data, reinterpret_cast<const unsigned char*>(text.data()),
                            static_cast<int>(text.size()));
        // A fresh context for each text, freed by the unique_ptr even when the throw below leaves
        // the loop; every text starts CTR from the same key and IV.
        const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(
            EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
        int written = 0;
        // Short-circuiting stops at the first failing step; decryption runs in place over the
        // decoded bytes, and in CTR mode the output is as long as the input.
        if (decoded < 0 ||
            EVP_DecryptInit_ex(context.get(), EVP_aes_256_ctr(), nullptr,
                               reinterpret_cast<const unsigned char*>(aesKey.data()),
                               iv.data()) != 1 ||
            EVP_DecryptUpdate(context.get(), data, &written, data, decoded) != 1) {
            throw std::runtime_error("the decoding floor failed");
        }
        plainBytes += static_cast<std::size_t>(written);
    }
    return plainBytes;
}

void writeSyncRename(const std::filesystem::path& target, std::string_view content) {
    const std::string temporary = target.string() + ".tmp";
    const int file = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    bool ok = file >= 0;
    // Loops because write may store fewer bytes than asked; a zero or negative return ends the
    // loop and marks failure.
    for (std::size_t done = 0; ok && done < content.size();) {
        const ssize_t written = ::write(file, content.data() + done, content.size() - done);
        ok = written > 0;
        done += ok ? static_cast<std::size_t>(written) : 0;
    }
    ok = ok && ::fsync(file) == 0;
    // close is evaluated before the check of ok, so an opened descriptor is closed even after a
    // failed write or sync; the rename happens only when every step succeeded.
    ok = file >= 0 && ::close(file) == 0 && ok;
    if (!ok || std::rename(temporary.c_str(), target.c_str()) != 0) {
        throw std::runtime_error("the write floor failed on " + temporary);
    }
}

}  // namespace trainer::bench
