/*
 * Writes encrypted copies of plain text into a folder under the quiz data folder. The text is
 * encrypted before the folder is created, so a failing encryption leaves nothing on disk. The
 * atomic write replaces any earlier copy in one step.
 */
#include "domain/content/encrypted_copy.h"

#include <string>

#include "domain/config/data_folders.h"
#include "domain/support/atomic_writer.h"
#include "domain/support/folders.h"
#include "domain/support/safe_file_name.h"

namespace trainer {

std::filesystem::path encryptedCopiesFolder(const std::filesystem::path& documentsFolder) {
    return quizDataFolder(documentsFolder) / "encrypted";
}

std::filesystem::path writeEncryptedCopy(const std::filesystem::path& folder,
                                         std::string_view fileName, std::string_view plainText,
                                         const ContentKeyInputs& key) {
    // An unsafe name throws here, before any encryption or write.
    const std::filesystem::path target = pathInFolder(folder, std::string(fileName) + ".enc");
    const std::string encrypted =
        EncryptionUtils::encrypt(plainText, key.storeId, key.productPrefix);
    createFolders(folder);
    writeFileAtomically(target, encrypted);
    return target;
}

}  // namespace trainer
