/*
 * Checks readStoredJsonFile, which reads a JSON file through a reader function supplied by the
 * caller. A file that does not parse, does not fit the reader or cannot be read is renamed aside
 * under a name carrying the clock's time, and it reads as no value with a reason given. A missing
 * or readable file stays in place. A folder in the file's place is left alone, and the read throws
 * FileError. The last test checks that removeFileIfPresent throws NotDurableError only when the
 * file is gone but a folder sync fails.
 */
#include "domain/support/json_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <ostream>

#include "domain/support/file_error.h"
#include "tests/support/log_capture.h"
#include "tests/support/recorded_folder_syncs.h"
#include "tests/support/temporary_folder.h"

namespace trainer {
namespace {

using testing::RecordedFolderSyncs;
using testing::TemporaryFolder;

const LocalDateTime kNow = makeLocalDateTime(2026, 3, 7, 9, 30);
// The name a store moved aside gets at kNow: the file name plus the time of kNow written with
// hyphens in place of colons and the point.
constexpr const char* kAside = "store.json.unreadable-2026-03-07T09-30-00-000";

// A list of whole numbers, as a store would read it.
std::vector<int> integers(const Json& json) {
    // A top-level array, as in WrongShape, fails here in the reader rather than in parsing, and
    // must be treated the same as broken syntax.
    const JsonObjectReader in(json, "Store");
    return in.list("values", readInteger);
}

struct UnparsableCase {
    std::string name;
    std::string text;
};

void PrintTo(const UnparsableCase& unparsable, std::ostream* out) {
    *out << unparsable.name;
}

class UnparsableStoredFile : public ::testing::TestWithParam<UnparsableCase> {};

TEST_P(UnparsableStoredFile, IsMovedAsideWithItsBytesAndReadsAsNothing) {
    const TemporaryFolder folder;
    const testing::LogCapture logs;
    const SettableWallClock clock(kNow);
    const auto file = folder.write("store.json", GetParam().text);

    // The settable clock fixes the time that goes into the aside name, so kAside is known in
    // advance.
    const auto stored = readStoredJsonFile(file, integers, {clock, "Store"});

    EXPECT_FALSE(stored.value.has_value());
    ASSERT_TRUE(stored.movedAsideBecause.has_value());
    // A file moved aside always comes with a non-empty reason.
    EXPECT_FALSE(stored.movedAsideBecause->empty());
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(folder.read(kAside), GetParam().text);
    EXPECT_TRUE(logs.contains("Moved unreadable file"));
}

// 1e400 is beyond the range of a double, and 4294967296 does not fit the int the reader returns.
// Both fail inside the reader, as do four hundred nines.
INSTANTIATE_TEST_SUITE_P(
    Texts, UnparsableStoredFile,
    ::testing::Values(UnparsableCase{"BrokenSyntax", R"({"values": [1, 2)"},
                      UnparsableCase{"RealTooLargeForADouble", R"({"values": [1e400]})"},
                      UnparsableCase{"IntegerOfFourHundredDigits",
                                     R"({"values": [)" + std::string(400, '9') + "]}"},
                      UnparsableCase{"IntegerTooLargeForTheRecord", R"({"values": [4294967296]})"},
                      UnparsableCase{"WrongShape", R"([1, 2])"}),
    [](const auto& info) { return info.param.name; });

TEST(StoredJsonFile, MissingOrReadableFileIsLeftInPlace) {
    const TemporaryFolder folder;
    const SettableWallClock clock(kNow);

    const auto missing = readStoredJsonFile(folder.path() / "store.json", integers, {clock, "S"});
    EXPECT_FALSE(missing.value.has_value());
    EXPECT_FALSE(missing.movedAsideBecause.has_value());

    const auto file = folder.write("store.json", R"({"values": [3, -4]})");
    const auto readable = readStoredJsonFile(file, integers, {clock, "S"});
    EXPECT_EQ(readable.value, (std::vector<int>{3, -4}));
    EXPECT_FALSE(readable.movedAsideBecause.has_value());
    EXPECT_TRUE(std::filesystem::exists(file));
}

TEST(StoredJsonFile, ErrorOfTheJsonLibraryInsideTheReaderCountsAsUnparsable) {
    const TemporaryFolder folder;
    const SettableWallClock clock(kNow);
    const auto file = folder.write("store.json", R"({"name": 7})");
    // get<std::string> on a number throws the JSON library's own exception rather than one from
    // the store readers, and the file must still be moved aside.
    const auto nameOf = [](const Json& json) { return json.at("name").get<std::string>(); };

    const auto stored = readStoredJsonFile(file, nameOf, {clock, "S"});

    EXPECT_TRUE(stored.movedAsideBecause.has_value());
    EXPECT_EQ(folder.read(kAside), R"({"name": 7})");
}

TEST(StoredJsonFile, FileThatCannotBeReadIsMovedAsideAsOneThatDoesNotParse) {
    const TemporaryFolder folder;
    const testing::LogCapture logs;
    const SettableWallClock clock(kNow);
    // A link to itself: no one can read it, root included.
    const auto file = folder.path() / "store.json";
    std::filesystem::create_symlink(file, file);

    const auto stored = readStoredJsonFile(file, integers, {clock, "Store"});

    EXPECT_FALSE(stored.value.has_value());
    EXPECT_TRUE(stored.movedAsideBecause.has_value());
    // symlink_status is used because exists follows links. The link itself is what was renamed
    // aside, and it is still a link.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(file)));
    EXPECT_TRUE(std::filesystem::is_symlink(folder.path() / kAside));
    EXPECT_TRUE(logs.contains("Moved unreadable file"));
}

TEST(StoredJsonFile, FolderInTheFilesPlaceIsLeftAloneNamedAndFailsTheRead) {
    const TemporaryFolder folder;
    const testing::LogCapture logs;
    const SettableWallClock clock(kNow);
    const auto file = folder.path() / "store.json";
    // The folder holds a subfolder, and both must still be there after the failed read.
    std::filesystem::create_directories(file / "inside");

    EXPECT_THROW(readStoredJsonFile(file, integers, {clock, "Store"}), FileError);

    EXPECT_TRUE(std::filesystem::is_directory(file / "inside"));
    EXPECT_FALSE(std::filesystem::exists(folder.path() / kAside));
    EXPECT_TRUE(logs.contains("Left the folder " + file.string() + " alone"));
}

// A removal that fails tells whether the file is gone: a caller that undoes a failed change must
// not undo one that stands.
TEST(RemovedFile, FailureSaysWhetherTheFileIsGone) {
    const TemporaryFolder folder;
    // parent_path gives the folder kept, which holds a file and so cannot be removed. Since it is
    // still there, the failure must not be NotDurableError.
    const auto kept = folder.write("kept/inside.json", "{}").parent_path();
    try {
        removeFileIfPresent(kept);
        FAIL() << "a folder that is not empty cannot be removed";
    } catch (const FileError& error) {
        EXPECT_EQ(dynamic_cast<const NotDurableError*>(&error), nullptr) << error.what();
    }
    EXPECT_TRUE(std::filesystem::exists(kept));

    const auto gone = folder.write("gone.json", "{}");
    // Every folder sync fails with EIO while broken lives. The file is removed, but the removal
    // cannot be made durable, which is the NotDurableError case.
    const RecordedFolderSyncs broken(RecordedFolderSyncs::failingWith(EIO));
    EXPECT_THROW(removeFileIfPresent(gone), NotDurableError);
    EXPECT_FALSE(std::filesystem::exists(gone));
}

}  // namespace
}  // namespace trainer
