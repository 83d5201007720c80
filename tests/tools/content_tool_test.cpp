/*
 * Drives the built content_tool as a child process through its encrypt, decrypt and check
 * commands. runTool keeps only the exit code; runToolForOutput also captures standard output
 * through a pipe, so check's report can be searched, and countIn pulls numbers out of labelled
 * lines. Round trips are checked against EncryptionUtils using the built-in edition's key. Exit
 * code 1 marks a failed operation and 2 a usage error.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <cstdio>
#include <cstdlib>
#include <regex>

#include "domain/config/app_config.h"
#include "domain/content/encryption_utils.h"
#include "tests/support/temporary_folder.h"

namespace trainer {
namespace {

using testing::TemporaryFolder;

int runTool(const std::string& arguments) {
    const std::string command =
        std::string(TRAINER_BUILD_BIN_DIR) + "/content_tool " + arguments + " 2>/dev/null";
    return WEXITSTATUS(std::system(command.c_str()));
}

struct ToolRun {
    int exitCode;
    std::string output;  // standard output
};

ToolRun runToolForOutput(const std::string& arguments) {
    const std::string command =
        std::string(TRAINER_BUILD_BIN_DIR) + "/content_tool " + arguments + " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    char buffer[4096];
    // fread returns 0 at the end of the output, which ends the loop; each chunk appends only the
    // bytes actually read.
    while (const std::size_t read = std::fread(buffer, 1, sizeof buffer, pipe)) {
        output.append(buffer, read);
    }
    // pclose waits for the tool and returns its wait status, which WEXITSTATUS turns into the exit
    // code.
    return {WEXITSTATUS(pclose(pipe)), output};
}

// The number after "label: " in the output; -1 when absent.
int countIn(const std::string& output, const std::string& label) {
    std::smatch match;
    // The label must start a line and the digits must end it: "Questions: 195\n" gives 195, while
    // "Questions: 195 of 200" gives -1.
    const std::regex pattern("(^|\\n)" + label + ": ([0-9]+)\\n");
    return std::regex_search(output, match, pattern) ? std::stoi(match[2]) : -1;
}

ContentKeyInputs builtInKey() {
    // Key inputs of a configuration built with the built-in edition name and an empty path.
    return contentKeyInputs(AppConfig(AppConfig::builtInEditionName(), {}));
}

TEST(ContentTool, EncryptsWithTheEditionKeyAndDecryptsBack) {
    const TemporaryFolder folder;
    // CRLF line ends and a two-byte UTF-8 character make the round trip prove that bytes are kept
    // exactly.
    const std::string plain = "ID,NAME\r\n1,Adressierung \xC3\xBC\r\n";
    const auto in = folder.write("q.csv", plain);
    const auto encrypted = folder.path() / "q.csv.enc";
    const auto decrypted = folder.path() / "back.csv";

    ASSERT_EQ(runTool("encrypt '" + in.string() + "' '" + encrypted.string() + "'"), 0);
    const ContentKeyInputs key = builtInKey();
    // Decrypting in-process with the edition's store id and product prefix shows the tool used
    // that key, and not only that it can undo its own output.
    EXPECT_EQ(EncryptionUtils::decrypt(folder.read("q.csv.enc"), key.storeId, key.productPrefix),
              plain);
    ASSERT_EQ(runTool("decrypt '" + encrypted.string() + "' '" + decrypted.string() + "'"), 0);
    EXPECT_EQ(folder.read("back.csv"), plain);
}

TEST(ContentTool, RefusesTextThatIsNotUtf8AndUndecryptableInput) {
    const TemporaryFolder folder;
    const auto binary = folder.write("b.bin", "\xFF\xFE");
    const auto out = folder.path() / "out";
    // These bytes are neither valid UTF-8 nor decryptable, so both commands exit with 1 and leave
    // no output file.
    EXPECT_EQ(runTool("encrypt '" + binary.string() + "' '" + out.string() + "'"), 1);
    EXPECT_EQ(runTool("decrypt '" + binary.string() + "' '" + out.string() + "'"), 1);
    EXPECT_FALSE(std::filesystem::exists(out));
}

TEST(ContentTool, InstalledAssetsHoldTheShippedQuizEncryptedOnlyAndCheckLoadsIt) {
    const auto assets = std::filesystem::path(TRAINER_BUILD_BIN_DIR) / "assets";
    const auto quizData = assets / "data" / "quizzes" / "quiz_data";
    for (const char* suffix :
         {"-metadata.json", "-categories.csv", "-explanations.csv", "-questions.csv"}) {
        const std::string name = std::string("NetworkingEssentials-en") + suffix;
        SCOPED_TRACE(name);
        EXPECT_TRUE(std::filesystem::is_regular_file(quizData / (name + ".enc")));
        // The plain counterpart of each text must be absent, not just the encrypted file present.
        EXPECT_FALSE(std::filesystem::exists(quizData / name));
    }
    // Every text ships encrypted only; pictures, PDF documents and outlines ship plain.
    for (const auto& file : std::filesystem::directory_iterator(quizData)) {
        const auto extension = file.path().extension();
        EXPECT_TRUE(extension == ".enc" || extension == ".pdf" || extension == ".svg" ||
                    extension == ".mm")
            << file.path();
    }
    EXPECT_TRUE(std::filesystem::is_regular_file(assets / "data" / "quizzes" / "quiz_list.json"));

    const ToolRun run = runToolForOutput("check '" + assets.string() + "' NetworkingEssentials-en");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The output must not mention trying unencrypted files, and it must report the asset quiz as
    // loaded.
    EXPECT_EQ(run.output.find("trying unencrypted"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("[QuizManager] Successfully loaded asset quiz: "
                              "NetworkingEssentials-en"),
              std::string::npos);
    EXPECT_GE(countIn(run.output, "Questions"), 190);
    EXPECT_GE(countIn(run.output, "Categories"), 9);
    // One explanation is expected per question, so the two counts match.
    EXPECT_EQ(countIn(run.output, "Explanations"), countIn(run.output, "Questions"));
    EXPECT_NE(run.output.find("Exam: 40 questions, 60 minutes, 70.0 % to pass"), std::string::npos)
        << run.output;
}

TEST(ContentTool, CheckFailsWhenTheQuizDoesNotBuild) {
    const TemporaryFolder folder;
    const ToolRun run = runToolForOutput("check '" + folder.path().string() + "' Missing-en");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find("Failed to build quiz"), std::string::npos) << run.output;
    // A name with no language part, such as NoLanguage, also exits with 1.
    EXPECT_EQ(runTool("check '" + folder.path().string() + "' NoLanguage"), 1);
}

TEST(ContentTool, UnknownCommandOrWrongArgumentsShowUsage) {
    // Missing arguments, a wrong argument count for a known command, or an unknown command all
    // exit with 2.
    EXPECT_EQ(runTool(""), 2);
    EXPECT_EQ(runTool("encrypt onlyone"), 2);
    EXPECT_EQ(runTool("shred a b"), 2);
    EXPECT_EQ(runTool("check onlyone"), 2);
}

}  // namespace
}  // namespace trainer
