// Encrypts and decrypts content files with the key of the built-in edition, as shipped ".enc"
// assets hold them, and checks that a shipped quiz builds.
//
//   content_tool encrypt IN OUT   IN (UTF-8 text) -> OUT (Base64 cipher text)
//   content_tool decrypt IN OUT   IN (Base64 cipher text) -> OUT (text)
//   content_tool check DIR STEM   builds the quiz of file stem STEM (name-language) from the
//                                 assets folder DIR with an empty documents folder; prints the
//                                 log lines and the counts, fails when the quiz does not build

#include <array>
#include <exception>
#include <filesystem>
#include <functional>
#include <iostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "domain/config/app_config.h"
#include "domain/content/encryption_utils.h"
#include "domain/content/quiz_manager.h"
#include "domain/support/atomic_writer.h"
#include "domain/support/file_reader.h"
#include "domain/support/log.h"
#include "domain/support/paths.h"
#include "domain/support/scratch_folder.h"
#include "domain/support/text_form.h"
#include "domain/support/utf8.h"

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

// The list entry whose file stem is STEM: the name before the last "-", the language after it.
trainer::QuizListItem entryOfStem(std::string_view stem) {
    const std::size_t dash = stem.rfind('-');
    if (dash == std::string_view::npos) {
        throw std::invalid_argument("STEM must be a quiz name, \"-\" and a language code");
    }
    trainer::QuizListItem entry;
    entry.quizname = std::string(stem.substr(0, dash));
    entry.language = std::string(stem.substr(dash + 1));
    return entry;
}

void printCounts(const trainer::Quiz& quiz) {
    std::cout << "Quiz: " << quiz.name << " (id " << quiz.id << ", language " << quiz.language
              << ")\n"
              << "Questions: " << quiz.questions.size() << '\n'
              << "Categories: " << quiz.categories.size() << '\n'
              << "Explanations: " << quiz.explanations.size() << '\n'
              << "Exam: " << quiz.questionsInExam << " questions, " << quiz.timeForExam
              << " minutes, " << trainer::formatReal(quiz.percentageToPassExam) << " % to pass\n";
}

int checkQuiz(const Arguments& arguments) {
    const trainer::QuizListItem entry = entryOfStem(arguments[1]);
    const trainer::ScratchFolder documents("content-tool-");
    const trainer::AppConfig config(trainer::AppConfig::builtInEditionName(), documents.path());
    const trainer::QuizManager manager(trainer::AssetFolder(trainer::pathFromUtf8(arguments[0])),
                                       config);
    trainer::log::setSink([](const trainer::log::Record& record) {
        std::cout << trainer::log::format(record) << '\n';
    });
    printCounts(manager.build(entry).quiz);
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
    Command{"check", "check DIR STEM", 2, checkQuiz},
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
