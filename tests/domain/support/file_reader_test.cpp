/*
 * Runs the same reading tests against readFileBytes and readFileBytesRefusingLinks, which reach
 * the tests as function pointers in the Reader parameter. Content of any size and byte values
 * comes back unchanged, a file under /proc is read in full, and a missing path or a folder throws
 * FileError. A last test makes a symbolic link and checks that only the link-refusing reader
 * throws on it.
 */
#include "domain/support/file_reader.h"

#include <gtest/gtest.h>

#include "domain/support/file_error.h"
#include "tests/support/temporary_folder.h"

namespace trainer {
namespace {

using testing::TemporaryFolder;

struct Reader {
    const char* name;
    std::string (*read)(const std::filesystem::path&);
};

void PrintTo(const Reader& reader, std::ostream* out) {
    *out << reader.name;
}

class FileReaderTest : public ::testing::TestWithParam<Reader> {
protected:
    // Calls whichever reader the current parameter holds.
    std::string read(const std::filesystem::path& path) const { return GetParam().read(path); }
};

TEST_P(FileReaderTest, ReadsEveryByteOfFilesOfAnySize) {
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
        EXPECT_EQ(read(folder.write(name, content)), content);
    }
}

// Such files tell no size before they are read; their whole content is read all the same.
TEST_P(FileReaderTest, ReadsSystemFilesThatTellNoSize) {
    // On Linux, files under /proc report a size of zero. Finding a field name shows the content
    // was read to its end rather than cut at the reported size.
    const std::string status = read("/proc/self/status");
    EXPECT_NE(status.find("VmRSS:"), std::string::npos);
}

TEST_P(FileReaderTest, MissingFileOrFolderFails) {
    const TemporaryFolder folder;
    EXPECT_THROW(read(folder.path() / "absent"), FileError);
    // A folder that exists is refused the same as an absent path.
    EXPECT_THROW(read(folder.path()), FileError);
}

INSTANTIATE_TEST_SUITE_P(FileReader, FileReaderTest,
                         ::testing::Values(Reader{"followingLinks", readFileBytes},
                                           Reader{"refusingLinks", readFileBytesRefusingLinks}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FileReader, OnlyTheReaderThatRefusesLinksRefusesThem) {
    const TemporaryFolder folder;
    const std::filesystem::path target = folder.write("target", "outside");
    const std::filesystem::path link = folder.path() / "link";
    std::filesystem::create_symlink(target, link);

    EXPECT_EQ(readFileBytes(link), "outside");
    EXPECT_THROW(readFileBytesRefusingLinks(link), FileError);
}

}  // namespace
}  // namespace trainer
