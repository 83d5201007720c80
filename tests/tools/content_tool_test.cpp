#include <gtest/gtest.h>

#include <sys/wait.h>
#include <cstdlib>

#include "config/app_config.h"
#include "content/encryption_utils.h"
#include "support/temporary_folder.h"

namespace trainer {
namespace {

using testing::TemporaryFolder;

int runTool(const std::string& arguments) {
    const std::string command =
        std::string(TRAINER_BUILD_BIN_DIR) + "/content_tool " + arguments + " 2>/dev/null";
    return WEXITSTATUS(std::system(command.c_str()));
}

ContentKeyInputs builtInKey() {
    return contentKeyInputs(AppConfig(AppConfig::builtInEditionName(), {}));
}

TEST(ContentTool, EncryptsWithTheEditionKeyAndDecryptsBack) {
    const TemporaryFolder folder;
    const std::string plain = "ID,NAME\r\n1,Adressierung \xC3\xBC\r\n";
    const auto in = folder.write("q.csv", plain);
    const auto encrypted = folder.path() / "q.csv.enc";
    const auto decrypted = folder.path() / "back.csv";

    ASSERT_EQ(runTool("encrypt '" + in.string() + "' '" + encrypted.string() + "'"), 0);
    const ContentKeyInputs key = builtInKey();
    EXPECT_EQ(EncryptionUtils::decrypt(folder.read("q.csv.enc"), key.storeId, key.productPrefix),
              plain);
    ASSERT_EQ(runTool("decrypt '" + encrypted.string() + "' '" + decrypted.string() + "'"), 0);
    EXPECT_EQ(folder.read("back.csv"), plain);
}

TEST(ContentTool, RefusesTextThatIsNotUtf8AndUndecryptableInput) {
    const TemporaryFolder folder;
    const auto binary = folder.write("b.bin", "\xFF\xFE");
    const auto out = folder.path() / "out";
    EXPECT_EQ(runTool("encrypt '" + binary.string() + "' '" + out.string() + "'"), 1);
    EXPECT_EQ(runTool("decrypt '" + binary.string() + "' '" + out.string() + "'"), 1);
    EXPECT_FALSE(std::filesystem::exists(out));
}

TEST(ContentTool, UnknownCommandOrWrongArgumentsShowUsage) {
    EXPECT_EQ(runTool(""), 2);
    EXPECT_EQ(runTool("encrypt onlyone"), 2);
    EXPECT_EQ(runTool("shred a b"), 2);
}

}  // namespace
}  // namespace trainer
