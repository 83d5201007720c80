/*
 * Checks isLeftTemporaryName and removeLeftTemporaries, which recognise and delete temporary files
 * left by the writer, named as a base name followed by .tmp-, digits, a hyphen and digits. The
 * naming test lists names that fit the pattern and lookalikes that do not. The folder test builds
 * a tree with lookalikes, a symlinked file, a symlinked directory and a directory with a matching
 * name, then checks the count removed and exactly what remains.
 */
#include "domain/support/left_temporaries.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "tests/support/log_capture.h"
#include "tests/support/temporary_folder.h"

namespace trainer {
namespace {

using testing::TemporaryFolder;

// Paths are relative to folder so the expected set can name nested files; by default the iterator
// does not descend into directory symlinks, so linked is listed but nothing beneath it.
std::set<std::string> namesUnder(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        names.insert(entry.path().lexically_relative(folder).string());
    }
    return names;
}

TEST(LeftTemporaries, NamesOfTheWritersTemporaryFilesAreToldApart) {
    for (const char* name : {"quiz_list.json.tmp-4711-1", "a.tmp-1-16", "x.json.tmp-0-0"}) {
        EXPECT_TRUE(isLeftTemporaryName(name)) << name;
    }
    // Each refused name breaks one part of the pattern: no base name, a missing or non-numeric
    // number, a single number only, or text after the numbers.
    for (const char* name :
         {"quiz_list.json", "quiz_list.json.tmp", ".tmp-1-1", "a.tmp-1-", "a.tmp--1", "a.tmp-1-2x",
          "a.tmp-x-1", "a.tmp-12", "notes.tmp-1-1.txt"}) {
        EXPECT_FALSE(isLeftTemporaryName(name)) << name;
    }
}

TEST(LeftTemporaries, OnlyTheWritersLeftFilesGoAndLinksAreNotFollowed) {
    const TemporaryFolder outside;
    const auto elsewhere = outside.write("precious.txt", "not ours");
    const TemporaryFolder folder;
    folder.write("quiz_list.json", "[]");
    folder.write("quiz_list.json.tmp-4711-1", "[half");
    folder.write("results/quiz_8_questions.json.tmp-99-3", "[");
    folder.write("results/quiz_8_questions.json", "[]");
    folder.write("notes.tmp-1-1.txt", "the user's own");
    // A symlink with a temporary name that points outside the folder: the link may go, but its
    // target must survive.
    std::filesystem::create_symlink(elsewhere, folder.path() / "results" / "a.json.tmp-5-1");
    std::filesystem::create_directory(folder.path() / "folder.tmp-1-1");
    std::filesystem::create_directory_symlink(outside.path(), folder.path() / "linked");
    outside.write("b.json.tmp-7-7", "outside the folder");

    // Three removals: the two real temporaries and the symlink a.json.tmp-5-1; the directory
    // folder.tmp-1-1 matches by name and is kept.
    EXPECT_EQ(removeLeftTemporaries(folder.path()), 3);

    EXPECT_EQ(namesUnder(folder.path()),
              (std::set<std::string>{"quiz_list.json", "results", "results/quiz_8_questions.json",
                                     "notes.tmp-1-1.txt", "folder.tmp-1-1", "linked"}));
    EXPECT_EQ(outside.read("precious.txt"), "not ours");
    // This file sits beneath linked, so it survives only because the directory link is not
    // followed.
    EXPECT_EQ(outside.read("b.json.tmp-7-7"), "outside the folder");
}

TEST(LeftTemporaries, AMissingFolderRemovesNothingAndLogsNothing) {
    const testing::LogCapture log;
    const TemporaryFolder folder;
    EXPECT_EQ(removeLeftTemporaries(folder.path() / "not-there"), 0);
    // A missing folder counts as nothing to clean, not as a failure to log.
    EXPECT_FALSE(log.contains("Could not"));
}

}  // namespace
}  // namespace trainer
