/*
 * Checks createFolders against a recorder of folder syncs. Each new level gets a recorded sync,
 * while a folder that already exists costs none. A failed sync reports its level and leaves that
 * level absent, so the next call makes it again. A file standing in the path makes the call fail
 * with the operation and the requested path named, and the file keeps its content.
 */
#include "domain/support/folders.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include "domain/support/file_error.h"
#include "tests/support/recorded_folder_syncs.h"
#include "tests/support/temporary_folder.h"

namespace trainer {
namespace {

using testing::RecordedFolderSyncs;
using testing::TemporaryFolder;

TEST(CreateFolders, SyncsTheFolderHoldingEachNewLevelOnceTheLevelStandsThere) {
    const TemporaryFolder root;
    const auto folder = root.path() / "data" / "results" / "leaderboards";
    // The recorder counts only syncs made while it lives. root exists before it, so only the three
    // levels below root are counted.
    const RecordedFolderSyncs syncs;

    createFolders(folder);

    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_TRUE(syncs.syncedWith(root.path() / "data"));
    EXPECT_TRUE(syncs.syncedWith(root.path() / "data" / "results"));
    EXPECT_TRUE(syncs.syncedWith(folder));
    EXPECT_EQ(syncs.count(), 3u);
    createFolders(folder);
    EXPECT_EQ(syncs.count(), 3u) << "a folder that exists costs no sync";
}

TEST(CreateFolders, ALevelThatCannotBeSyncedFailsAndIsMadeAnewByTheNextCall) {
    const TemporaryFolder root;
    const auto data = root.path() / "data";
    const auto folder = data / "results" / "achievements";
    {
        // EIO is returned for the sync of data alone. The error names data / results, so that sync
        // belongs to the step that made results; that level is gone afterward, while data stays.
        const RecordedFolderSyncs broken(
            [&](const std::filesystem::path& synced) { return synced == data ? EIO : 0; });
        try {
            createFolders(folder);
            FAIL() << "expected a FileError";
        } catch (const FileError& error) {
            EXPECT_EQ(error.path(), data / "results");
            EXPECT_EQ(error.cause(), std::strerror(EIO));
        }
        EXPECT_TRUE(std::filesystem::is_directory(data));
        EXPECT_FALSE(std::filesystem::exists(data / "results"));
    }
    // A fresh recorder starts once the broken one is gone. data already exists, so only results
    // and the last level are made and synced.
    const RecordedFolderSyncs syncs;
    createFolders(folder);
    EXPECT_TRUE(syncs.syncedWith(data / "results"));
    EXPECT_TRUE(syncs.syncedWith(folder));
}

TEST(CreateFolders, FailsWhereAFileStandsInTheWay) {
    const TemporaryFolder root;
    const auto file = root.write("data", "not a folder");
    // Both the file itself and a path through it fail, and each error names the path asked for,
    // not the file in the way.
    for (const auto& folder : {file, file / "results"}) {
        try {
            createFolders(folder);
            FAIL() << "expected a FileError for " << folder;
        } catch (const FileError& error) {
            EXPECT_EQ(error.operation(), "create folder");
            EXPECT_EQ(error.path(), folder);
        }
    }
    EXPECT_EQ(root.read("data"), "not a folder");
}

}  // namespace
}  // namespace trainer
