#include "domain/support/atomic_writer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "domain/support/file_error.h"
#include "tests/support/temporary_folder.h"

namespace trainer {
namespace {

using ::testing::HasSubstr;
using testing::TemporaryFolder;

TEST(AtomicWriter, WritesWholeFileAndLeavesNoTemporary) {
    const TemporaryFolder folder;
    const auto target = folder.path() / "stats.json";
    writeFileAtomically(target, std::string("{\"a\":1}\0tail", 12));
    EXPECT_EQ(folder.read("stats.json"), std::string("{\"a\":1}\0tail", 12));
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "stats.json.tmp"));
}

TEST(AtomicWriter, ReplacesExistingFileByLongerAndShorterContent) {
    const TemporaryFolder folder;
    const auto target = folder.write("list.json", "old content");
    writeFileAtomically(target, "a much longer new content");
    EXPECT_EQ(folder.read("list.json"), "a much longer new content");
    writeFileAtomically(target, "");
    EXPECT_EQ(folder.read("list.json"), "");
}

TEST(AtomicWriter, KeepsOldFileWhenWriteFails) {
    const TemporaryFolder folder;
    const auto target = folder.write("sessions.json", "old");
    // A folder in the temporary file's place makes creating it fail, even for root.
    folder.write("sessions.json.tmp/keep", "x");
    try {
        writeFileAtomically(target, "new");
        FAIL() << "expected a FileError";
    } catch (const FileError& error) {
        EXPECT_EQ(error.operation(), "create");
        EXPECT_THAT(error.what(), HasSubstr((folder.path() / "sessions.json.tmp").string()));
    }
    EXPECT_EQ(folder.read("sessions.json"), "old");
    EXPECT_EQ(folder.read("sessions.json.tmp/keep"), "x");
}

TEST(AtomicWriter, ReportsFailedRenameAndRemovesTemporary) {
    const TemporaryFolder folder;
    folder.write("target/inside", "kept");
    const auto target = folder.path() / "target";
    try {
        writeFileAtomically(target, "new");
        FAIL() << "expected a FileError";
    } catch (const FileError& error) {
        EXPECT_THAT(error.operation(), HasSubstr("rename"));
        EXPECT_EQ(error.path(), target);
    }
    EXPECT_EQ(folder.read("target/inside"), "kept");
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "target.tmp"));
}

TEST(AtomicWriter, FailsWhenParentFolderIsMissing) {
    const TemporaryFolder folder;
    EXPECT_THROW(writeFileAtomically(folder.path() / "missing" / "a.json", "x"), FileError);
}

}  // namespace
}  // namespace trainer
