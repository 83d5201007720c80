// Encrypts and decrypts content files with the key of the built-in edition, as shipped ".enc"
// assets hold them.
//
//   content_tool encrypt IN OUT   IN (UTF-8 text) -> OUT (Base64 cipher text)
//   content_tool decrypt IN OUT   IN (Base64 cipher text) -> OUT (text)

#include <array>
#include <exception>
#include <functional>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "config/app_config.h"
#include "content/encryption_utils.h"
#include "support/atomic_writer.h"
#include "support/file_reader.h"
#include "support/paths.h"
#include "support/utf8.h"

namespace {

using trainer::ContentKeyInputs;
using trainer::EncryptionUtils;
using Arguments = std::vector<std::string_view>;

ContentKeyInputs editionKey() {
    return trainer::contentKeyInputs(
        trainer::AppConfig(trainer::AppConfig::builtInEditionName(), {}));
}

int encryptFile(const Arguments& arguments) {
    const std::string plain = trainer::readFileBytes(trainer::pathFromUtf8(arguments[0]));
    if (!trainer::utf8::isValid(plain)) {
        std::cerr << "content_tool: " << arguments[0] << " is not UTF-8 text\n";
        return 1;
    }
    const ContentKeyInputs key = editionKey();
    trainer::writeFileAtomically(trainer::pathFromUtf8(arguments[1]),
                                 EncryptionUtils::encrypt(plain, key.storeId, key.productPrefix));
    return 0;
}

int decryptFile(const Arguments& arguments) {
    const std::string encrypted = trainer::readFileBytes(trainer::pathFromUtf8(arguments[0]));
    const ContentKeyInputs key = editionKey();
    trainer::writeFileAtomically(
        trainer::pathFromUtf8(arguments[1]),
        EncryptionUtils::decrypt(encrypted, key.storeId, key.productPrefix));
    return 0;
}

struct Command {
    std::string_view name;
    std::string_view usage;
    std::size_t argumentCount;
    std::function<int(const Arguments&)> run;
};

// Every subcommand: a further one is one more row here.
const std::array kCommands{
    Command{"encrypt", "encrypt IN OUT", 2, encryptFile},
    Command{"decrypt", "decrypt IN OUT", 2, decryptFile},
};

int usage() {
    std::cerr << "usage:\n";
    for (const Command& command : kCommands) {
        std::cerr << "  content_tool " << command.usage << '\n';
    }
    return 2;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        return usage();
    }
    const std::string_view name = argv[1];
    const Arguments arguments(argv + 2, argv + argc);
    for (const Command& command : kCommands) {
        if (command.name == name && command.argumentCount == arguments.size()) {
            try {
                return command.run(arguments);
            } catch (const std::exception& error) {
                std::cerr << "content_tool: " << error.what() << '\n';
                return 1;
            }
        }
    }
    return usage();
}
