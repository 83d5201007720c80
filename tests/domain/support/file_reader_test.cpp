#include "domain/support/file_reader.h"

#include <gtest/gtest.h>

#include "domain/support/file_error.h"
#include "tests/support/temporary_folder.h"

namespace trainer {
namespace {

using testing::TemporaryFolder;

TEST(FileReader, ReadsEveryByteOfFilesOfAnySize) {
    const TemporaryFolder folder;
    std::string everyByte;
    for (int value = 0; value < 256; ++value) {
        everyByte += static_cast<char>(value);
    }
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"one byte", "x"},
        {"every byte value", everyByte},
        {"larger than any stream buffer", std::string(3 * 65536 + 7, 'q') + everyByte},
    };
    for (const auto& [name, content] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(readFileBytes(folder.write(name, content)), content);
    }
}

// Such files tell no size before they are read; their whole content is read all the same.
TEST(FileReader, ReadsSystemFilesThatTellNoSize) {
    const std::string status = readFileBytes("/proc/self/status");
    EXPECT_NE(status.find("VmRSS:"), std::string::npos);
}

TEST(FileReader, MissingFileOrFolderFails) {
    const TemporaryFolder folder;
    EXPECT_THROW(readFileBytes(folder.path() / "absent"), FileError);
    EXPECT_THROW(readFileBytes(folder.path()), FileError);
}

}  // namespace
}  // namespace trainer
