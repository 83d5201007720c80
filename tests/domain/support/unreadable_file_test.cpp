/*
 * Checks moveUnreadableFileAside, which renames a file that could not be read to its name plus
 * .unreadable- and the given time, logs one severe record with the given source and error, and
 * returns the new path. A second move with the same time text gets a numbered suffix instead of
 * overwriting the first copy. A missing file throws FileError and logs nothing.
 */
#include "domain/support/unreadable_file.h"

#include <gtest/gtest.h>

#include "domain/support/file_error.h"
#include "tests/support/log_capture.h"
#include "tests/support/temporary_folder.h"

namespace trainer {
namespace {

using testing::LogCapture;
using testing::TemporaryFolder;

TEST(UnreadableFile, MovesFileAsideWithTimeAndLogsIt) {
    const TemporaryFolder folder;
    const auto file = folder.write("stats.json", "{broken");
    const LogCapture logs;

    const auto aside =
        moveUnreadableFileAside(file, "2024-03-07T10:15:00.123", "QuizStatisticManager", "bad");

    // Colons and the fractional point of the time text become hyphens: 10:15:00.123 gives
    // 10-15-00-123.
    EXPECT_EQ(aside, folder.path() / "stats.json.unreadable-2024-03-07T10-15-00-123");
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(folder.read(aside.filename()), "{broken");
    ASSERT_EQ(logs.records().size(), 1u);
    EXPECT_EQ(logs.records()[0].source, "QuizStatisticManager");
    EXPECT_EQ(logs.records()[0].level, log::kSevere);
    EXPECT_EQ(logs.records()[0].error, "bad");
    EXPECT_TRUE(
        logs.contains("Moved unreadable file " + file.string() + " aside to " + aside.string()));
}

TEST(UnreadableFile, NeverOverwritesAnEarlierUnreadableCopy) {
    const TemporaryFolder folder;
    const auto file = folder.path() / "a.json";
    folder.write("a.json", "first");
    const auto firstAside = moveUnreadableFileAside(file, "T1", "Test", "");
    folder.write("a.json", "second");
    const auto secondAside = moveUnreadableFileAside(file, "T1", "Test", "");

    // The same time text twice: the second copy gets -2 appended, so the first copy keeps its
    // content.
    EXPECT_EQ(secondAside, folder.path() / "a.json.unreadable-T1-2");
    EXPECT_EQ(folder.read(firstAside.filename()), "first");
    EXPECT_EQ(folder.read(secondAside.filename()), "second");
}

TEST(UnreadableFile, MissingFileThrowsAndLogsNothing) {
    const TemporaryFolder folder;
    const LogCapture logs;
    // No record is logged when the move fails, so the log never reports a move that did not
    // happen.
    EXPECT_THROW(moveUnreadableFileAside(folder.path() / "none.json", "T", "Test", ""), FileError);
    EXPECT_TRUE(logs.records().empty());
}

}  // namespace
}  // namespace trainer
