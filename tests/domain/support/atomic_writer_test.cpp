/*
 * Checks writeFileAtomically, which writes to a temporary file beside the target, renames it over
 * the target, and syncs the target's folder. On failure it throws FileError naming the step and
 * the target path, never the temporary name. A NotDurableError means the new file already stands.
 * The tests block temporary names with folders or symlinks, cap file size through RLIMIT_FSIZE,
 * and install failing writers or folder-sync recorders that stay in force while their objects
 * live.
 */
#include "domain/support/atomic_writer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "domain/support/file_error.h"
#include "tests/support/failing_writes.h"
#include "tests/support/recorded_folder_syncs.h"
#include "tests/support/temporary_folder.h"

namespace trainer {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using testing::RecordedFolderSyncs;
using testing::TemporaryFolder;

// The folder's entry names, used to prove that no temporary file is left behind.
std::set<std::string> namesIn(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

// Every name a temporary file of the target may have: the fixed ".tmp" of earlier versions and
// each of the writer's own names for this process.
std::vector<std::filesystem::path> temporaryNames(const std::filesystem::path& target) {
    // Index 0 is the fixed ".tmp" name, followed by numbers 1 to kTemporaryNames for this process
    // id. Planting something at the first kTemporaryNames + 1 entries therefore blocks every name.
    std::vector<std::filesystem::path> names{target.string() + ".tmp"};
    for (int number = 1; number <= kTemporaryNames; ++number) {
        names.emplace_back(target.string() + ".tmp-" + std::to_string(::getpid()) + "-" +
                           std::to_string(number));
    }
    return names;
}

TEST(AtomicWriter, WritesWholeFileAndLeavesNoTemporary) {
    const TemporaryFolder folder;
    const auto target = folder.path() / "stats.json";
    // The explicit length of 12 keeps the embedded NUL and "tail", so the content must be written
    // by its size, not as a C string.
    writeFileAtomically(target, std::string("{\"a\":1}\0tail", 12));
    EXPECT_EQ(folder.read("stats.json"), std::string("{\"a\":1}\0tail", 12));
    EXPECT_EQ(namesIn(folder.path()), std::set<std::string>{"stats.json"});
}

TEST(AtomicWriter, ReplacesExistingFileByLongerAndShorterContent) {
    const TemporaryFolder folder;
    const auto target = folder.write("list.json", "old content");
    writeFileAtomically(target, "a much longer new content");
    EXPECT_EQ(folder.read("list.json"), "a much longer new content");
    // The shorter and then empty content checks that the target is truncated and keeps no old
    // bytes.
    writeFileAtomically(target, "");
    EXPECT_EQ(folder.read("list.json"), "");
}

TEST(AtomicWriter, KeepsOldFileWhenWriteFails) {
    const TemporaryFolder folder;
    const auto target = folder.write("sessions.json", "old");
    // Folders at every temporary name make creating one fail, even for root.
    for (const auto& name : temporaryNames(target)) {
        std::filesystem::create_directories(name / "keep");
    }
    try {
        writeFileAtomically(target, "new");
        FAIL() << "expected a FileError";
    } catch (const FileError& error) {
        // The failure comes at the create step, and the error names the target, not a temporary
        // name.
        EXPECT_EQ(error.operation(), "create");
        EXPECT_EQ(error.path(), target);
    }
    EXPECT_EQ(folder.read("sessions.json"), "old");
    // The blocking folders stay in place, so the writer removes nothing it did not create itself.
    for (const auto& name : temporaryNames(target)) {
        EXPECT_TRUE(std::filesystem::is_directory(name / "keep")) << name;
    }
}

TEST(AtomicWriter, ReportsFailedRenameAndRemovesTemporary) {
    const TemporaryFolder folder;
    // A non-empty folder at the target makes the rename fail.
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
    // Only the folder remains, so the temporary file was removed after the failed rename.
    EXPECT_EQ(namesIn(folder.path()), std::set<std::string>{"target"});
}

// Files of the process may grow to `bytes` while it lives; a write beyond fails with EFBIG
// instead of stopping the process.
class FileSizeLimit {
public:
    // SIGXFSZ is ignored first, with the old handler kept. Only the soft limit is lowered, keeping
    // the hard limit, so the destructor can put both back.
    explicit FileSizeLimit(rlim_t bytes) : m_previousSignal(std::signal(SIGXFSZ, SIG_IGN)) {
        ::getrlimit(RLIMIT_FSIZE, &m_previous);
        const rlimit limit{bytes, m_previous.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &m_previous);
        std::signal(SIGXFSZ, m_previousSignal);
    }
    // Copying is deleted so that the limit and the handler are restored exactly once.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_previous{};
    void (*m_previousSignal)(int);
};

// Saves that fail at one of their steps.
void saveWithEveryTemporaryNameTaken(const std::filesystem::path& target) {
    for (const auto& name : temporaryNames(target)) {
        // Empty folders at every name make each attempt to create a temporary file fail.
        std::filesystem::create_directory(name);
    }
    writeFileAtomically(target, "new");
}

void saveBeyondTheFileSizeLimit(const std::filesystem::path& target) {
    // Twenty bytes against a four-byte limit make the write step fail.
    const FileSizeLimit full(4);
    writeFileAtomically(target, "more than four bytes");
}

void saveOverAFolder(const std::filesystem::path& target) {
    // The folder at the target holds an entry, so renaming a file over it fails.
    std::filesystem::create_directories(target / "inside");
    writeFileAtomically(target, "new");
}

void saveIntoAFolderThatCannotBeSynced(const std::filesystem::path& target) {
    // EIO comes only at the folder sync, after the rename, so the target already holds the new
    // content.
    const RecordedFolderSyncs broken(RecordedFolderSyncs::failingWith(EIO));
    writeFileAtomically(target, "new");
}

struct FailedStepCase {
    const char* name;
    const char* operation;  // the step the message must name
    void (*save)(const std::filesystem::path& target);
    bool replaced;  // the new file stands although the save failed
};

std::ostream& operator<<(std::ostream& out, const FailedStepCase& test) {
    return out << test.name;
}

class FailedStepTest : public ::testing::TestWithParam<FailedStepCase> {};

// Each case must name its step and the target, followed by ": ". The temporary name must not
// appear, and the error type must tell whether the target was replaced.
TEST_P(FailedStepTest, MessageNamesTheTargetAndTheStepButNoTemporaryFile) {
    const TemporaryFolder folder;
    const auto target = folder.path() / "NetworkingEssentials-en-categories.csv";
    try {
        GetParam().save(target);
        FAIL() << "expected a FileError";
    } catch (const FileError& error) {
        EXPECT_THAT(error.what(), HasSubstr(GetParam().operation));
        EXPECT_THAT(error.what(), HasSubstr(target.string() + ": "));
        EXPECT_THAT(error.what(), Not(HasSubstr(".tmp")));
        EXPECT_EQ(error.path(), target);
        EXPECT_EQ(dynamic_cast<const NotDurableError*>(&error) != nullptr, GetParam().replaced)
            << "the error tells whether the target was replaced";
        // The target holds "new" exactly when the case says the replacement went through.
        EXPECT_EQ(
            std::filesystem::is_regular_file(target) && folder.read(target.filename()) == "new",
            GetParam().replaced);
    }
}

INSTANTIATE_TEST_SUITE_P(
    AtomicWriter, FailedStepTest,
    ::testing::Values(FailedStepCase{"EveryTemporaryNameIsTaken", "Could not create ",
                                     saveWithEveryTemporaryNameTaken, false},
                      FailedStepCase{"TheFileSizeLimitIsReached", "Could not write ",
                                     saveBeyondTheFileSizeLimit, false},
                      FailedStepCase{"AFolderStandsAtTheTarget", "Could not rename ",
                                     saveOverAFolder, false},
                      FailedStepCase{"TheFolderCannotBeSynced", "Could not sync the folder of ",
                                     saveIntoAFolderThatCannotBeSynced, true}),
    [](const auto& info) { return std::string(info.param.name); });

// A sync of the target's folder that fails with `error`.
struct FolderSyncCase {
    const char* name;
    // errno returned by the recorded folder sync, or 0 for success.
    int error;
    bool saveFails;
};

std::ostream& operator<<(std::ostream& out, const FolderSyncCase& test) {
    return out << test.name;
}

class FolderSyncTest : public ::testing::TestWithParam<FolderSyncCase> {};

// EIO and ENOSPC fail the save. EINVAL and ENOTSUP, where a folder cannot be synced, are passed
// over. In every case the sync on the target's folder was attempted.
TEST_P(FolderSyncTest, AnIoErrorOnTheFolderFailsTheSaveAndAFolderThatCannotBeSyncedDoesNot) {
    const TemporaryFolder folder;
    const auto target = folder.write("sessions.json", "old");
    const RecordedFolderSyncs syncs(RecordedFolderSyncs::failingWith(GetParam().error));

    if (GetParam().saveFails) {
        EXPECT_THROW(writeFileAtomically(target, "new"), FileError);
    } else {
        EXPECT_NO_THROW(writeFileAtomically(target, "new"));
    }
    EXPECT_TRUE(syncs.syncedWith(target)) << "the rename is synced in its folder";
}

INSTANTIATE_TEST_SUITE_P(AtomicWriter, FolderSyncTest,
                         ::testing::Values(FolderSyncCase{"InputOutputError", EIO, true},
                                           FolderSyncCase{"NoSpaceLeft", ENOSPC, true},
                                           FolderSyncCase{"FoldersCannotBeSynced", EINVAL, false},
                                           FolderSyncCase{"SyncNotSupported", ENOTSUP, false},
                                           FolderSyncCase{"Synced", 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AtomicWriter, FailsWhenParentFolderIsMissing) {
    const TemporaryFolder folder;
    // Without the parent folder no temporary file can be created, so the save throws.
    EXPECT_THROW(writeFileAtomically(folder.path() / "missing" / "a.json", "x"), FileError);
}

// Links planted at temporary names, pointing outside the data folder.
struct PlantedLinksCase {
    const char* name;
    std::size_t links;  // at the first this many of temporaryNames()
    bool victimExists;  // whether the file the links point to exists
    bool targetExists;  // whether the target holds an older file
    bool written;       // whether the write can still find a free name
};

std::ostream& operator<<(std::ostream& out, const PlantedLinksCase& test) {
    return out << test.name;
}

class PlantedLinksTest : public ::testing::TestWithParam<PlantedLinksCase> {};

// Symlinks at the temporary names point outside the data folder, and the writer must not follow
// them. An existing victim keeps its text, and a dangling link must not create a file. The target
// must end as a regular file, never a link, and the planted links stay.
TEST_P(PlantedLinksTest, NothingIsWrittenThroughALinkAndTheTargetStaysARegularFile) {
    const PlantedLinksCase& test = GetParam();
    const TemporaryFolder folder;
    const auto victim = folder.path() / "outside" / "victim.txt";
    std::filesystem::create_directories(victim.parent_path());
    if (test.victimExists) {
        folder.write("outside/victim.txt", "not the trainer's");
    }
    const auto target = folder.path() / "data" / "quiz_list.json";
    std::filesystem::create_directories(target.parent_path());
    if (test.targetExists) {
        folder.write("data/quiz_list.json", "old");
    }
    const auto names = temporaryNames(target);
    for (std::size_t index = 0; index < test.links; ++index) {
        std::filesystem::create_symlink(victim, names[index]);
    }

    if (test.written) {
        writeFileAtomically(target, "new");
    } else {
        EXPECT_THROW(writeFileAtomically(target, "new"), FileError);
    }

    if (test.victimExists) {
        EXPECT_EQ(folder.read("outside/victim.txt"), "not the trainer's");
    } else {
        // symlink_status checks that nothing at all exists at the victim path.
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(victim)));
    }
    if (test.written || test.targetExists) {
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(target)));
        EXPECT_EQ(folder.read("data/quiz_list.json"), test.written ? "new" : "old");
    } else {
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(target)));
    }
    for (std::size_t index = 0; index < test.links; ++index) {
        EXPECT_TRUE(std::filesystem::is_symlink(names[index])) << names[index];
    }
}

// kTemporaryNames links leave only the last numbered name free, so the save still works.
// kTemporaryNames + 1 blocks every name, and the save throws.
INSTANTIATE_TEST_SUITE_P(
    AtomicWriter, PlantedLinksTest,
    ::testing::Values(
        PlantedLinksCase{"LinkAtTheOldTmpName", 1, true, true, true},
        PlantedLinksCase{"DanglingLinkAtTheOldTmpName", 1, false, true, true},
        PlantedLinksCase{"LinksAtAllButOneName", kTemporaryNames, true, true, true},
        PlantedLinksCase{"LinksAtAllButOneNameWithoutTarget", kTemporaryNames, true, false, true},
        PlantedLinksCase{"LinksAtEveryName", kTemporaryNames + 1, true, true, false},
        PlantedLinksCase{"DanglingLinksAtEveryName", kTemporaryNames + 1, false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(AtomicWriter, AnInstalledWriterTakesEveryWriteUntilTheOldOneIsBack) {
    const TemporaryFolder folder;
    const auto target = folder.write("a.json", "old");
    {
        // afterFiles(1) lets one file through and fails the next with ENOSPC. passed counts the
        // files let through.
        const testing::FailingWrites full(testing::FailingWrites::afterFiles(1));
        writeFileAtomically(folder.path() / "b.json", "passes");
        try {
            writeFileAtomically(target, "new");
            FAIL() << "expected a FileError";
        } catch (const FileError& error) {
            EXPECT_THAT(error.what(), HasSubstr("No space left on device"));
        }
        EXPECT_EQ(full.passed(), 1);
    }
    // Once the failing writer is gone, normal writing returns, the failed save has left the old
    // file intact, and the same save now succeeds.
    EXPECT_EQ(folder.read("a.json"), "old");
    EXPECT_EQ(folder.read("b.json"), "passes");
    writeFileAtomically(target, "new");
    EXPECT_EQ(folder.read("a.json"), "new");
}

}  // namespace
}  // namespace trainer
