/*
 * Checks that the fingerprint of a quiz's stored content follows the bytes of its files and
 * nothing else. Each case starts a fresh folder with a metadata file and a questions file under
 * the stem MyQuiz-en, takes a fingerprint, applies one change and takes another; the case says
 * whether the two must be equal. A file that cannot be read gives no fingerprint at all.
 */
#include "domain/content/user_content_fingerprint.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "tests/support/temporary_folder.h"

namespace trainer {
namespace {

// Rows end in CRLF like the stored files; the one-byte change below overwrites the fourth
// character from the end, the last letter of "use", so the file keeps its size.
const std::string kQuestions = "ID,CATEGORY,QUESTION\r\n10000,1,Which port does DNS use?\r\n";

// One change to the folder, and whether the fingerprint must stay as it was after it.
struct Change {
    const char* name;
    std::function<void(const testing::TemporaryFolder&)> apply;
    bool sameFingerprint;
};

// A caller skips reading the quiz again when the fingerprint did not change, so every change of
// the bytes must change it, and only such a change.
TEST(UserContentFingerprint, ChangesWithTheBytesOfEveryContentFileAndNothingElse) {
    // Only three cases keep the fingerprint: nothing done, the same bytes written again, so a
    // newer write time alone must not count, and a file under another stem.
    const Change changes[] = {
        {"nothing", [](auto&) {}, true},
        {"same bytes written again",
         [](auto& f) { f.write("MyQuiz-en-questions.csv", kQuestions); }, true},
        {"another quiz's file", [](auto& f) { f.write("Other-en-questions.csv", "x"); }, true},
        {"one byte of the same size",
         [](auto& f) {
             std::string changed = kQuestions;
             changed[changed.size() - 4] = '!';
             f.write("MyQuiz-en-questions.csv", changed);
         },
         false},
        {"a row appended",
         [](auto& f) { f.write("MyQuiz-en-questions.csv", kQuestions + "10001,1,More?\r\n"); },
         false},
        {"categories file made", [](auto& f) { f.write("MyQuiz-en-categories.csv", ""); }, false},
        {"explanations file made",
         [](auto& f) { f.write("MyQuiz-en-explanations.csv", "ID,TEXT\r\n"); }, false},
        {"metadata changed", [](auto& f) { f.write("MyQuiz-en-metadata.json", R"({"id": 9})"); },
         false},
        {"questions file removed",
         [](auto& f) { std::filesystem::remove(f.path() / "MyQuiz-en-questions.csv"); }, false},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        // A fresh folder for each case keeps one change out of the next.
        const testing::TemporaryFolder folder;
        folder.write("MyQuiz-en-metadata.json", R"({"id": 8})");
        folder.write("MyQuiz-en-questions.csv", kQuestions);
        const auto before = userContentFingerprint(folder.path(), "MyQuiz-en");
        ASSERT_TRUE(before.has_value());

        change.apply(folder);

        const auto after = userContentFingerprint(folder.path(), "MyQuiz-en");
        ASSERT_TRUE(after.has_value());
        // A fingerprint that changed where it should not would make a caller read again for
        // nothing; one that stayed where it should change would make it skip a real change.
        EXPECT_EQ(*after == *before, change.sameFingerprint);
    }
}

TEST(UserContentFingerprint, FileThatCannotBeReadGivesNone) {
    const testing::TemporaryFolder folder;
    // A folder standing where the questions file belongs cannot be read as a file, and the result
    // is then empty rather than a fingerprint of the other files.
    std::filesystem::create_directories(folder.path() / "MyQuiz-en-questions.csv");
    EXPECT_FALSE(userContentFingerprint(folder.path(), "MyQuiz-en").has_value());
}

}  // namespace
}  // namespace trainer
