/*
 * Tests QuizListManager against a temporary folder that holds a shipped list under
 * bundle/data/quizzes and user data under documents/data/quizzes. loadQuizList merges the stored
 * user list with the shipped one, appending shipped ids it lacks. It rebuilds a missing, blank or
 * unparsable list from its .tmp or .bak sibling and moves unreadable files aside under a
 * clock-stamped name. saveQuizList replaces the list and keeps the previous parsable list as .bak.
 * createNewQuiz and deleteQuiz write or remove a quiz's four files and update the list.
 * FailingWrites and FailingSaves inject failures, and a settable clock fixes every timestamp.
 */
#include "domain/content/quiz_list_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <ostream>
#include <set>
#include <stdexcept>
#include <thread>

#include "domain/content/quiz_manager.h"
#include "domain/support/file_error.h"
#include "domain/support/json_reading.h"
#include "domain/support/safe_file_name.h"
#include "tests/support/failing_saves.h"
#include "tests/support/failing_writes.h"
#include "tests/support/log_capture.h"
#include "tests/support/temporary_folder.h"

namespace trainer {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using testing::LogCapture;
using testing::TemporaryFolder;

// Indented and ending in a line feed, so a copy that is not byte for byte shows.
const std::string kShippedText = R"([
  {"id": 8, "quizname": "Networking Essentials", "quiztype": "Exam", "quizstatus": "RELEASED"},
  {"id": 3, "quizname": "Cloud Basics"}
]
)";

// Only id and name are set and every other field keeps its default. To make an entry count as the
// user's own quiz, use own(), which also writes the metadata file.
QuizListItem item(int id, const std::string& name) {
    QuizListItem entry;
    entry.id = id;
    entry.quizname = name;
    return entry;
}

// Builds list text entry by entry with toJson, so text written from it and read back through
// parseQuizList compares equal to the same entries.
std::string listText(const std::vector<QuizListItem>& list) {
    Json json = Json::array();
    for (const QuizListItem& entry : list) {
        json.push_back(entry.toJson());
    }
    return json.dump();
}

// Tests compare the merged list by its ids with ElementsAre, which checks both membership and
// order.
std::vector<int> idsOf(const std::vector<QuizListItem>& list) {
    std::vector<int> ids;
    for (const QuizListItem& entry : list) {
        ids.push_back(entry.id);
    }
    return ids;
}

// The names of the files directly in a folder.
std::set<std::string> fileNames(const std::filesystem::path& folder) {
    std::set<std::string> names;
    // The iteration is not recursive, so files in subfolders are not counted. Comparing these sets
    // is how tests show that no stray .tmp, .bak or aside file was left.
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        names.insert(file.path().filename().string());
    }
    return names;
}

class QuizListManagerTest : public ::testing::Test {
protected:
    // The shipped list is written in the constructor body, which runs after m_manager is built.
    // The manager therefore must read the shipped list only when a method is called. No user data
    // folder exists yet, which is the first-start state.
    QuizListManagerTest() { m_folder.write("bundle/data/quizzes/quiz_list.json", kShippedText); }

    std::filesystem::path dataFolder() const { return m_folder.path() / "documents/data/quizzes"; }
    std::filesystem::path dataFile(const std::string& name) const { return dataFolder() / name; }
    void writeData(const std::string& name, const std::string& text) const {
        m_folder.write(dataFile(name), text);
    }
    std::string readData(const std::string& name) const { return m_folder.read(dataFile(name)); }
    bool dataExists(const std::string& name) const {
        return std::filesystem::exists(dataFile(name));
    }
    // A quiz of the user's own, with the metadata file that makes it one.
    QuizListItem own(int id, const std::string& name) const {
        // The stem comes from the name and "en". As the creation test shows, "My Quiz" gives
        // "MyQuiz-en". An empty metadata object is enough to mark the quiz as the user's. Without
        // it, a load drops the entry as an unfinished deletion.
        writeData(QuizManager::fileStem(name, "en") + "-metadata.json", "{}");
        return item(id, name);
    }
    std::vector<QuizListItem> storedList() const {
        // Reads the file straight from disk, separate from the manager, so a test sees what was
        // actually stored.
        return parseQuizList(readData("quiz_list.json"), "stored list");
    }

    TemporaryFolder m_folder;
    LogCapture m_logs;
    std::shared_ptr<SettableWallClock> m_clock =
        std::make_shared<SettableWallClock>(makeLocalDateTime(2026, 3, 7, 9, 30));
    // Members are built in declaration order, so m_folder and m_clock exist before m_manager uses
    // them. Moving m_manager above them would hand it an unbuilt path and a null clock.
    QuizListManager m_manager{AssetFolder(m_folder.path() / "bundle"),
                              m_folder.path() / "documents", m_clock};
};

TEST_F(QuizListManagerTest, FirstStartSeedsTheListWithTheShippedTextAsItIs) {
    const std::vector<QuizListItem> list = m_manager.loadQuizList();

    EXPECT_THAT(idsOf(list), ElementsAre(8, 3));
    EXPECT_EQ(list[0].quizstatus, QuizStatus::RELEASED);
    // On a first start the shipped text is copied byte for byte, not re-serialised.
    EXPECT_EQ(readData("quiz_list.json"), kShippedText);
    // No .bak is made because there was no earlier list to back up.
    EXPECT_EQ(fileNames(dataFolder()), std::set<std::string>{"quiz_list.json"});
}

TEST_F(QuizListManagerTest, LoadKeepsTheUserListAndAddsOnlyShippedIdsItLacks) {
    QuizListItem renamed = item(8, "My own name for quiz 8");
    renamed.numberOfUserQuestions = 4;
    const std::string before = listText({own(20, "Mine"), renamed});
    writeData("quiz_list.json", before);

    const std::vector<QuizListItem> list = m_manager.loadQuizList();

    EXPECT_THAT(idsOf(list), ElementsAre(20, 8, 3));
    // The user's entry for shipped id 8 wins, keeping its renamed name and its user question
    // count. Only the missing shipped id 3 is appended at the end.
    EXPECT_EQ(list[1], renamed);
    EXPECT_EQ(storedList(), list);
    // The text from before the load becomes the backup, because the load rewrote the list to add
    // id 3.
    EXPECT_EQ(readData("quiz_list.json.bak"), before);
    EXPECT_FALSE(dataExists("quiz_list.json.tmp"));
}

TEST_F(QuizListManagerTest, EmptyOrBlankListIsAListWithoutEntries) {
    // A blank or empty list with no backup counts as a list without entries, so the merge gives
    // just the shipped ids.
    for (const std::string text : {"", " \r\n\t "}) {
        writeData("quiz_list.json", text);
        EXPECT_THAT(idsOf(m_manager.loadQuizList()), ElementsAre(8, 3)) << "text: " << text;
        EXPECT_THAT(idsOf(storedList()), ElementsAre(8, 3));
    }
}

// The program never writes the list in place, so a blank list beside a backup with entries was cut
// by a power loss or the like, not emptied by the user.
TEST_F(QuizListManagerTest, BlankListBesideABackupWithEntriesIsRestoredAndTheBackupKept) {
    const std::string backup = listText({own(20, "Mine")});
    // The list file name, then ".unreadable-", then the clock time down to milliseconds.
    const std::string aside = "quiz_list.json.unreadable-2026-03-07T09-30-00-000";
    struct Action {
        const char* name;
        std::function<std::vector<int>()> listed;
        std::vector<int> expected;
    };
    // Start and save both recover the blank list first. Start shows the restored backup merged
    // with the shipped ids, while save replaces it with exactly the list it was given.
    const Action actions[] = {
        {"start", [&] { return idsOf(m_manager.loadQuizList()); }, {20, 8, 3}},
        {"save",
         [&] {
             m_manager.saveQuizList({item(8, "Networking Essentials")});
             return idsOf(storedList());
         },
         {8}},
    };
    for (const Action& action : actions) {
        for (const std::string text : {"", " \r\n\t "}) {
            SCOPED_TRACE(std::string(action.name) + ", text \"" + text + "\"");
            // Every round moves a blank list aside at the same clock time, so the previous round's
            // aside file must go first.
            std::filesystem::remove(dataFile(aside));
            writeData("quiz_list.json", text);
            writeData("quiz_list.json.bak", backup);

            EXPECT_EQ(action.listed(), action.expected);
            EXPECT_EQ(idsOf(storedList()), action.expected);
            // The backup stays as it was. It is overwritten neither by the blank text nor by the
            // restored list.
            EXPECT_EQ(readData("quiz_list.json.bak"), backup);
            EXPECT_EQ(readData(aside), text);
        }
    }
}

TEST_F(QuizListManagerTest, EmptyJsonListBesideABackupWithEntriesIsAListWithoutEntries) {
    // An explicit empty JSON array parses, so it is taken as the user's list. Nothing is restored
    // from .bak, and the normal save puts "[]" in the backup.
    writeData("quiz_list.json", "[]");
    writeData("quiz_list.json.bak", listText({own(20, "Mine")}));

    EXPECT_THAT(idsOf(m_manager.loadQuizList()), ElementsAre(8, 3));
    EXPECT_THAT(idsOf(storedList()), ElementsAre(8, 3));
    EXPECT_EQ(readData("quiz_list.json.bak"), "[]");
}

TEST_F(QuizListManagerTest, MissingListIsRestoredFromTheNewestSiblingThatParsesBeforeSeeding) {
    const std::string withNewQuiz = listText({item(8, "Networking Essentials"), item(21, "New")});
    const std::string previous = listText({item(8, "Networking Essentials"), item(20, "Old")});
    struct Case {
        std::optional<std::string> temporary;  // none: no such file
        std::string backup;
        std::vector<int> expected;
    };
    // Expected ids are the sibling's entries followed by any shipped id they lack. For example,
    // the complete .tmp gives 8 and 21, then 3 is appended.
    const std::vector<Case> cases{
        {withNewQuiz, previous, {8, 21, 3}},
        {withNewQuiz.substr(0, 40), previous, {8, 20, 3}},  // the crash cut the ".tmp" short
        {"", previous, {8, 20, 3}},                         // ... before its first byte
        {std::nullopt, previous, {8, 20, 3}},
        {std::nullopt, "not json", {8, 3}},
    };
    for (const Case& test : cases) {
        // Each case starts from a fresh data folder. own() marks 20 and 21 as user quizzes so that
        // the load keeps them.
        std::filesystem::remove_all(dataFolder());
        own(20, "Old");
        own(21, "New");
        if (test.temporary) {
            writeData("quiz_list.json.tmp", *test.temporary);
        }
        writeData("quiz_list.json.bak", test.backup);

        EXPECT_EQ(idsOf(m_manager.loadQuizList()), test.expected)
            << test.temporary.value_or("none");
        EXPECT_EQ(idsOf(storedList()), test.expected);
        // The .tmp is cleared in every case once the list has been written.
        EXPECT_FALSE(dataExists("quiz_list.json.tmp"));
    }
}

TEST_F(QuizListManagerTest, CrashBetweenWritingTheTemporaryFileAndTheRenameLosesNoQuiz) {
    m_manager.saveQuizList({own(20, "Mine"), item(8, "Networking Essentials")});
    // What such a crash leaves: the old list untouched beside a complete or a cut ".tmp".
    const std::string next = listText({item(8, "Networking Essentials")});
    // The list exists and parses, so it wins over any .tmp, even a complete one that would have
    // dropped quiz 20.
    for (const std::string& temporary : {next, next.substr(0, 10)}) {
        writeData("quiz_list.json.tmp", temporary);
        EXPECT_THAT(idsOf(m_manager.loadQuizList()), ElementsAre(20, 8, 3));
    }
}

TEST_F(QuizListManagerTest, UnparsableListIsMovedAsideAndTheBackupUsed) {
    const std::string broken = "[{\"id\": 20, \"quizname\": ";
    writeData("quiz_list.json", broken);
    writeData("quiz_list.json.bak", listText({own(20, "Mine")}));

    EXPECT_THAT(idsOf(m_manager.loadQuizList()), ElementsAre(20, 8, 3));
    // The broken text is moved aside under the clock-stamped name and is not deleted.
    EXPECT_EQ(readData("quiz_list.json.unreadable-2026-03-07T09-30-00-000"), broken);
    EXPECT_THAT(idsOf(storedList()), ElementsAre(20, 8, 3));
}

TEST_F(QuizListManagerTest, RestoreReadsNoSiblingThroughALink) {
    const std::filesystem::path outside =
        m_folder.write("outside.json", listText({item(30, "Outside")}));
    const std::string outsideText = m_folder.read(outside);
    for (const char* sibling : {"quiz_list.json.tmp", "quiz_list.json.bak"}) {
        SCOPED_TRACE(sibling);
        std::filesystem::remove_all(dataFolder());
        writeData("quiz_list.json", "[broken");
        // A sibling that is a symbolic link to a file outside the data folder must not be read as
        // a backup. In each case the load falls back to the shipped list.
        std::filesystem::create_symlink(outside, dataFile(sibling));

        EXPECT_THAT(idsOf(m_manager.loadQuizList()), ElementsAre(8, 3));

        for (const auto& entry :
             std::filesystem::recursive_directory_iterator(m_folder.path() / "documents")) {
            // symlink_status skips the links themselves, so only regular files the manager wrote
            // are searched for the outside text.
            if (std::filesystem::is_regular_file(entry.symlink_status())) {
                EXPECT_THAT(m_folder.read(entry.path()), ::testing::Not(HasSubstr("Outside")))
                    << entry.path();
            }
        }
        // The outside file is unchanged, so nothing was written through the link either.
        EXPECT_EQ(m_folder.read(outside), outsideText);
    }
}

TEST_F(QuizListManagerTest, ListThatCannotBeReadFallsBackToTheBackup) {
    const std::string backup = listText({own(20, "Mine")});
    // A folder where the list belongs is left alone; a file that cannot be read (here a link
    // that leads nowhere but to itself) is moved aside as one that does not parse.
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> block;
        bool keptAside;
    };
    const Case cases[] = {
        {"folder", [](const auto& list) { std::filesystem::create_directories(list); }, false},
        {"unreadable", [](const auto& list) { std::filesystem::create_symlink(list, list); }, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        std::filesystem::remove_all(dataFolder());
        own(20, "Mine");
        writeData("quiz_list.json.bak", backup);
        test.block(dataFile("quiz_list.json"));

        EXPECT_THAT(idsOf(m_manager.loadQuizList()), ElementsAre(20, 8, 3));
        const std::string aside = "quiz_list.json.unreadable-2026-03-07T09-30-00-000";
        EXPECT_EQ(std::filesystem::exists(std::filesystem::symlink_status(dataFile(aside))),
                  test.keptAside);
        if (test.keptAside) {
            EXPECT_THAT(idsOf(storedList()), ElementsAre(20, 8, 3));
        } else {
            EXPECT_TRUE(std::filesystem::is_directory(dataFile("quiz_list.json")));
            // A folder at the list's path stays in place, and the merged list is returned without
            // being stored.
            EXPECT_TRUE(m_logs.contains("Left the folder " + dataFile("quiz_list.json").string() +
                                        " alone"));
        }
    }
}

TEST_F(QuizListManagerTest, ListThatCannotBeStoredIsStillLoaded) {
    std::filesystem::create_directories(dataFile("quiz_list.json"));
    // The load still returns a list when the list path cannot be written, and logs the failure. A
    // later save throws FileError.
    EXPECT_THAT(idsOf(m_manager.loadQuizList()), ElementsAre(8, 3))
        << "no backup: the shipped list";
    EXPECT_TRUE(m_logs.contains("Could not write the quiz list"));
    EXPECT_THROW(m_manager.saveQuizList({item(21, "Next")}), FileError) << "a save says so";
}

TEST_F(QuizListManagerTest, FolderAtTheBackupIsLoggedAndTheListStillSaved) {
    writeData("quiz_list.json", listText({own(20, "Mine")}));
    std::filesystem::create_directories(dataFile("quiz_list.json.bak"));

    EXPECT_THAT(idsOf(m_manager.loadQuizList()), ElementsAre(20, 8, 3));
    // A folder at the backup path only stops the backup step. The list itself is still saved.
    EXPECT_THAT(idsOf(storedList()), ElementsAre(20, 8, 3));
    m_manager.saveQuizList({own(20, "Mine"), own(21, "Next")});
    // A save writes exactly the list it is given. It does not merge shipped ids back in.
    EXPECT_THAT(idsOf(storedList()), ElementsAre(20, 21));
    EXPECT_TRUE(m_logs.contains("Could not keep the backup of the quiz list"));
}

TEST_F(QuizListManagerTest, ListOfTheWrongShapeWithoutUsableBackupIsKeptAsideAndSeededAnew) {
    // A JSON object where an array belongs counts as unparsable. It is moved aside, and with no
    // .bak the shipped text seeds a new list verbatim.
    const std::string wrongShape = R"({"id": 20})";
    writeData("quiz_list.json", wrongShape);

    EXPECT_THAT(idsOf(m_manager.loadQuizList()), ElementsAre(8, 3));
    EXPECT_EQ(readData("quiz_list.json.unreadable-2026-03-07T09-30-00-000"), wrongShape);
    EXPECT_EQ(readData("quiz_list.json"), kShippedText);
}

TEST_F(QuizListManagerTest, SaveBacksUpAParsableListButMovesAnUnparsableOneAside) {
    const std::string good = listText({item(20, "Mine")});
    writeData("quiz_list.json", good);
    m_manager.saveQuizList({item(21, "Next")});
    // A parsable current list becomes the backup before the new one replaces it.
    EXPECT_EQ(readData("quiz_list.json.bak"), good);
    EXPECT_THAT(idsOf(storedList()), ElementsAre(21));

    writeData("quiz_list.json", "[broken");
    m_manager.saveQuizList({item(22, "Later")});
    EXPECT_EQ(readData("quiz_list.json.bak"), good);
    // An unparsable current list is moved aside instead, so the last good backup is kept.
    EXPECT_EQ(readData("quiz_list.json.unreadable-2026-03-07T09-30-00-000"), "[broken");
    EXPECT_THAT(idsOf(storedList()), ElementsAre(22));
    EXPECT_FALSE(dataExists("quiz_list.json.tmp"));
}

TEST_F(QuizListManagerTest, MissingOrBrokenShippedListFailsTheLoadAndTouchesNoList) {
    const std::string userList = listText({item(20, "Mine")});
    writeData("quiz_list.json", userList);
    // An empty entry here stands for a missing shipped file. The other entry is shipped text of
    // the wrong shape.
    for (const std::string shipped : {"", "{\"id\": 8}"}) {
        std::filesystem::remove(m_folder.path() / "bundle/data/quizzes/quiz_list.json");
        if (!shipped.empty()) {
            m_folder.write("bundle/data/quizzes/quiz_list.json", shipped);
        }
        EXPECT_ANY_THROW(m_manager.loadQuizList());
        EXPECT_TRUE(m_logs.contains("Failed to load quiz list"));
        // The load fails before any write, so the user's list and the backup are left as they
        // were.
        EXPECT_EQ(readData("quiz_list.json"), userList);
        EXPECT_FALSE(dataExists("quiz_list.json.bak"));
    }
}

TEST_F(QuizListManagerTest, CreatingAndDeletingAQuizWritesAndRemovesExactlyItsFourFiles) {
    writeData("Other-en-questions.csv", "kept");
    const std::set<std::string> before = {"Other-en-questions.csv"};

    const QuizListItem created = m_manager.createNewQuiz("My Quiz");

    // The new id is one above the highest listed id: the list holds 8 and 3, so the new quiz gets
    // 9.
    EXPECT_EQ(created.id, 9);
    EXPECT_EQ(created.quizname, "My Quiz");
    // The description takes its date from the clock.
    EXPECT_EQ(created.description, "New quiz created on 2026-03-07");
    EXPECT_EQ(created.quiztype, QuizType::Exam);
    EXPECT_EQ(created.quizstatus, QuizStatus::NEW);
    EXPECT_EQ(created.numberOfQuestions, 0) << "it ships no question";
    EXPECT_EQ(created.language, "en");
    EXPECT_EQ(storedList().back(), created);
    // Creation writes four files named after the stem, leaves the other quiz's file alone, and the
    // list save leaves a .bak.
    EXPECT_EQ(
        fileNames(dataFolder()),
        (std::set<std::string>{"MyQuiz-en-categories.csv", "MyQuiz-en-explanations.csv",
                               "MyQuiz-en-metadata.json", "MyQuiz-en-questions.csv",
                               "Other-en-questions.csv", "quiz_list.json", "quiz_list.json.bak"}));
    EXPECT_EQ(readData("MyQuiz-en-metadata.json"),
              R"({"id":9,"name":"My Quiz","quiz_category_id":0,"language":"en",)"
              R"("can_be_exported":false,"percentage_to_pass_exam":0.0,"time_for_exam":0,)"
              R"("enumerator_id":0,"questions_in_exam":0})");
    // The categories file holds only its header line, with no line feed.
    EXPECT_EQ(readData("MyQuiz-en-categories.csv"),
              "ID,NAME,NUMBER_OF_QUESTIONS_IN_EXAM,SORTINDEX,DESCRIPTION,LOGO,TYPE");

    m_manager.deleteQuiz(9);

    // Deletion removes exactly the quiz's four files and its entry from the list.
    EXPECT_EQ(
        fileNames(dataFolder()),
        (std::set<std::string>{"Other-en-questions.csv", "quiz_list.json", "quiz_list.json.bak"}));
    EXPECT_THAT(idsOf(storedList()), ElementsAre(8, 3));
}

TEST_F(QuizListManagerTest, DeletionWhoseListSaveFailsKeepsTheListedQuizWhole) {
    const QuizListItem created = m_manager.createNewQuiz("My Quiz");
    const std::set<std::string> before = fileNames(dataFolder());
    {
        const testing::FailingWrites full(testing::FailingWrites::all());
        // The list save comes before any file is removed. When that save fails, the quiz keeps all
        // its files and its entry.
        EXPECT_THROW(m_manager.deleteQuiz(created.id), FileError);
    }
    EXPECT_EQ(fileNames(dataFolder()), before);
    EXPECT_THAT(idsOf(storedList()), ElementsAre(8, 3, created.id));
}

// A deletion that fails part-way, for the table below: what the caller is told (none: it throws)
// and which of the quiz's files are left.
struct FailedDeletion {
    const char* name;
    // Without a SaveFailure, the case puts a folder holding a file where the questions file
    // belongs, so removing that path fails after the list has been saved.
    std::optional<testing::SaveFailure> failure;  // none: a folder stands at the questions file
    std::optional<QuizDeletion> told;
    std::set<std::string> filesLeft;

    // Gives gtest the case name to print when a failure is reported.
    friend void PrintTo(const FailedDeletion& c, std::ostream* out) { *out << c.name; }
};

class FailedQuizDeletion : public QuizListManagerTest,
                           public ::testing::WithParamInterface<FailedDeletion> {};

// What the caller is told is what the next start reads: a quiz reported as not deleted is still
// listed, one reported as deleted is not, whichever step after the list's save failed.
TEST_P(FailedQuizDeletion, TellsWhatTheNextStartReads) {
    const FailedDeletion& c = GetParam();
    const QuizListItem created = m_manager.createNewQuiz("My Quiz");
    if (!c.failure) {
        // The questions file is replaced by a folder with a file inside, which the deletion cannot
        // remove.
        std::filesystem::remove(dataFile("MyQuiz-en-questions.csv"));
        writeData("MyQuiz-en-questions.csv/kept.txt", "mine");
    }

    std::optional<QuizDeletion> told;
    {
        // FailingSaves is active only inside this scope and only for cases that name a failure, so
        // it has ended before the fresh manager below loads.
        std::optional<testing::FailingSaves> failing;
        if (c.failure) {
            failing.emplace(*c.failure);
        }
        try {
            told = m_manager.deleteQuiz(created.id);
        } catch (const FileError&) {
        }
    }

    EXPECT_EQ(told, c.told);
    // A second manager on the same folders stands for the next start of the program.
    const QuizListManager fresh(AssetFolder(m_folder.path() / "bundle"),
                                m_folder.path() / "documents", m_clock);
    const std::vector<int> listed = idsOf(fresh.loadQuizList());
    // A nullopt result means deleteQuiz threw, and the quiz must still be listed. Both
    // QuizDeletion values mean the entry is gone.
    EXPECT_EQ(std::ranges::find(listed, created.id) != listed.end(), !told);
    std::set<std::string> left;
    for (const std::string& name : fileNames(dataFolder())) {
        if (name.starts_with("MyQuiz-en-")) {
            left.insert(name);
        }
    }
    EXPECT_EQ(left, c.filesLeft);
}

INSTANTIATE_TEST_SUITE_P(
    Failures, FailedQuizDeletion,
    ::testing::Values(FailedDeletion{"WriteFailsBeforeTheRename",
                                     testing::SaveFailure::fileNotReplaced,
                                     std::nullopt,
                                     {"MyQuiz-en-categories.csv", "MyQuiz-en-explanations.csv",
                                      "MyQuiz-en-metadata.json", "MyQuiz-en-questions.csv"}},
                      FailedDeletion{"FolderSyncFailsAfterTheRename",
                                     testing::SaveFailure::folderNotSynced,
                                     QuizDeletion::notDurable,
                                     {}},
                      FailedDeletion{"AFileCannotBeRemoved",
                                     std::nullopt,
                                     QuizDeletion::filesLeft,
                                     {"MyQuiz-en-questions.csv"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(QuizListManagerTest, ListThatCannotBeStoredIsLoadedAllTheSame) {
    writeData("quiz_list.json", R"([{"id": 20, "quizname": "Own"}])");
    writeData("Own-en-metadata.json", "{}");
    {
        const testing::FailingWrites full(testing::FailingWrites::all());
        // With every write failing, the merged list is still returned. The file on disk keeps its
        // old text, and the unsaved state is logged.
        EXPECT_THAT(idsOf(m_manager.loadQuizList()), ElementsAre(20, 8, 3));
    }
    EXPECT_EQ(readData("quiz_list.json"), R"([{"id": 20, "quizname": "Own"}])");
    EXPECT_TRUE(m_logs.contains("The merged quiz list is shown unsaved"));
    std::filesystem::remove(dataFile("quiz_list.json"));
    {
        const testing::FailingWrites full(testing::FailingWrites::all());
        // With no list file and every write failing, the shipped list is still returned.
        EXPECT_THAT(idsOf(m_manager.loadQuizList()), ElementsAre(8, 3)) << "a first start";
    }
}

TEST_F(QuizListManagerTest, UserQuizWhoseMetadataIsGoneIsFinishedAtTheNextLoad) {
    const QuizListItem kept = m_manager.createNewQuiz("Kept");
    const QuizListItem partly = m_manager.createNewQuiz("Partly Deleted");
    const QuizListItem wholly = m_manager.createNewQuiz("Wholly Deleted");
    // Deletions stopped before the list was saved: one with files left, one without.
    std::filesystem::remove(dataFile("PartlyDeleted-en-metadata.json"));
    for (const char* suffix :
         {"-categories.csv", "-explanations.csv", "-questions.csv", "-metadata.json"}) {
        std::filesystem::remove(dataFile(std::string("WhollyDeleted-en") + suffix));
    }
    const std::string questions = readData("PartlyDeleted-en-questions.csv");
    // The clock is moved forward so that the aside names can be told apart from anything stamped
    // at creation time.
    m_clock->set(makeLocalDateTime(2026, 3, 8, 7, 0));

    const std::vector<QuizListItem> list = m_manager.loadQuizList();

    // The two entries without metadata are dropped, while shipped entries, which have no user
    // metadata, stay.
    EXPECT_THAT(idsOf(list), ElementsAre(8, 3, kept.id));
    EXPECT_THAT(idsOf(storedList()), ElementsAre(8, 3, kept.id));
    const std::string stamp = ".unreadable-2026-03-08T07-00-00-000";
    // Leftover files of a dropped quiz are moved aside under the new clock stamp, not deleted.
    EXPECT_EQ(readData("PartlyDeleted-en-questions.csv" + stamp), questions);
    for (const char* name : {"PartlyDeleted-en-categories.csv", "PartlyDeleted-en-explanations.csv",
                             "PartlyDeleted-en-questions.csv"}) {
        EXPECT_FALSE(dataExists(name)) << name << " is kept aside";
    }
    EXPECT_TRUE(m_logs.contains("Dropped quiz " + std::to_string(partly.id) +
                                " \"Partly Deleted\" from the quiz list"));
    EXPECT_TRUE(m_logs.contains("Dropped quiz " + std::to_string(wholly.id)));
    EXPECT_TRUE(dataExists("Kept-en-metadata.json"));

    // Shipped quizzes have no metadata of the user's and stay listed; the next load finds
    // nothing more to finish.
    const std::set<std::string> files = fileNames(dataFolder());
    EXPECT_THAT(idsOf(m_manager.loadQuizList()), ElementsAre(8, 3, kept.id));
    // The second load moves, drops and writes nothing, so the data folder is unchanged.
    EXPECT_EQ(fileNames(dataFolder()), files);
}

TEST_F(QuizListManagerTest, NewQuizUsesTheOneStemRuleSoItsContentBuilds) {
    const QuizListItem created = m_manager.createNewQuiz("Net: Basics?");
    // The stem leaves out the colon, the question mark and the space, giving "NetBasics-en".
    EXPECT_TRUE(dataExists("NetBasics-en-metadata.json"));

    const QuizManager content(AssetFolder(m_folder.path() / "bundle"),
                              m_folder.path() / "documents", {"1", "x"}, m_clock);
    const LoadedQuiz built = content.build(created);
    EXPECT_EQ(built.quiz.id, created.id);
    EXPECT_EQ(built.quiz.name, "Net: Basics?");
    EXPECT_TRUE(built.quiz.questions.empty());
    // QuizManager finds the user files under the same stem, so the new quiz builds with its full
    // name and no questions.
    EXPECT_TRUE(built.userContentLoaded);
}

TEST_F(QuizListManagerTest, NewQuizIdIsAboveEveryIdTheListOrTheRecordsHaveUsed) {
    // Ids already used by results files count too: 15 in the leaderboard, 12 in the sessions and
    // 14 in the parameters. notes_99 does not match the quiz_ file pattern and is ignored. The
    // highest is 15, so the new id is 16.
    m_folder.write("documents/data/results/leaderboards/quiz_15_allTime.json", "{}");
    m_folder.write("documents/data/results/quiz_12_sessions.json", "[]");
    m_folder.write("documents/data/results/quiz_parameters/quiz_14.json", "{}");
    m_folder.write("documents/data/results/notes_99.json", "{}");
    EXPECT_EQ(m_manager.createNewQuiz("First").id, 16);

    m_manager.deleteQuiz(16);
    // The deleted quiz 16 left no record file, so its id is used again.
    EXPECT_EQ(m_manager.createNewQuiz("Second").id, 16);

    m_folder.write("documents/data/results/achievements/quiz_16_achievements.json", "{}");
    m_manager.deleteQuiz(16);
    // An achievements file now names 16, so the next id is 17.
    EXPECT_EQ(m_manager.createNewQuiz("Third").id, 17);
}

TEST_F(QuizListManagerTest, NamesWithoutAFreeStemAreRefusedAndNothingIsWritten) {
    m_manager.createNewQuiz("My Quiz");
    const std::string listBefore = readData("quiz_list.json");
    const std::set<std::string> filesBefore = fileNames(dataFolder());
    struct Case {
        std::string name;
        std::string message;
    };
    const std::vector<Case> cases{
        {"", "gives no file name"},
        {" . / ", "gives no file name"},
        {"networking essentials", "gives the file name of the quiz \"Networking Essentials\""},
        {"My.Quiz", "gives the file name of the quiz \"My Quiz\""},
        {"MYQUIZ", "gives the file name of the quiz \"My Quiz\""},
        {"Bad\nName", "Bad\nName-en"},
    };
    for (const Case& test : cases) {
        try {
            m_manager.createNewQuiz(test.name);
            ADD_FAILURE() << "created " << test.name;
        } catch (const std::invalid_argument& error) {
            EXPECT_THAT(error.what(), HasSubstr(test.message)) << test.name;
        }
        EXPECT_EQ(readData("quiz_list.json"), listBefore) << test.name;
        // A refused name writes neither the list nor any file.
        EXPECT_EQ(fileNames(dataFolder()), filesBefore) << test.name;
    }
    EXPECT_TRUE(m_logs.contains("Failed to create quiz"));
}

TEST_F(QuizListManagerTest, FilesOfAStemNoListedQuizUsesAreKeptAsideAndTheQuizCreated) {
    // Left by a creation whose list save failed, or by a list restored from an older backup.
    writeData("Taken-en-explanations.csv", "someone's");
    writeData("Taken-en-metadata.json", R"({"id": 4})");

    // Files of a stem that no listed quiz uses are moved aside, and then the quiz is created with
    // fresh files.
    const QuizListItem created = m_manager.createNewQuiz("Taken");

    EXPECT_EQ(storedList().back(), created);
    const std::string stamp = ".unreadable-2026-03-07T09-30-00-000";
    EXPECT_EQ(readData("Taken-en-explanations.csv" + stamp), "someone's");
    EXPECT_EQ(readData("Taken-en-metadata.json" + stamp), R"({"id": 4})");
    EXPECT_EQ(readData("Taken-en-explanations.csv"),
              "ID,NAME,EXPLANATION,IMAGENAME,REF,IN_GLOSSAR");
    EXPECT_THAT(readData("Taken-en-metadata.json"), HasSubstr(R"("name":"Taken")"));
    EXPECT_TRUE(m_logs.contains("Moved unreadable file"));
}

TEST_F(QuizListManagerTest, NameWhoseLongestFileNameWouldExceedTheLimitIsRefusedBeforeWriting) {
    // The longest file of a quiz is stem + "-explanations.csv" while it is written, as a
    // temporary sibling of up to 18 more bytes (".tmp-", a process id, "-", a number), and the
    // stem adds "-en" to the name: 217 bytes of name fill the 255 bytes of a file name.
    struct Case {
        std::string name;
        bool created;
    };
    const std::vector<Case> cases{
        {std::string(217, 'a'), true},
        {std::string(218, 'b'), false},
        {std::string(230, 'c'),
         false},  // its files would fit, but not all of their temporary siblings
        {[] {
             std::string umlauts;
             for (int i = 0; i < 109; ++i) {
                 umlauts += "\xC3\xA4";
             }
             return umlauts;
         }(),
         false},  // 109 characters in 218 bytes
    };
    // The first load seeds the list, so filesBefore is not changed later by seeding.
    m_manager.loadQuizList();
    for (const Case& test : cases) {
        SCOPED_TRACE(std::to_string(test.name.size()) + " bytes");
        const std::set<std::string> filesBefore = fileNames(dataFolder());
        // Each refused name is tried twice, and the data folder must be unchanged after each try.
        for (int attempt = 0; attempt < 2 && !test.created; ++attempt) {
            try {
                m_manager.createNewQuiz(test.name);
                ADD_FAILURE() << "created";
            } catch (const std::invalid_argument& error) {
                EXPECT_THAT(error.what(), HasSubstr("is too long"));
            }
            EXPECT_EQ(fileNames(dataFolder()), filesBefore);
        }
        if (test.created) {
            EXPECT_EQ(m_manager.createNewQuiz(test.name).quizname, test.name);
        }
    }
}

TEST_F(QuizListManagerTest, EntryWhoseFileNameIsNotSafeIsRemovedAndNoFileTouched) {
    // The entry "Bad\nName" has no safe file name. The test also adds an entry whose language
    // reaches outside the data folder.
    writeData("quiz_list.json",
              listText({item(8, "Networking Essentials"), item(20, "Bad\nName"), item(3, "X")}));
    QuizListItem escaping = item(21, "Ok");
    escaping.language = "../../escape";
    std::vector<QuizListItem> list = storedList();
    list.push_back(escaping);
    writeData("quiz_list.json", listText(list));
    // This file matches entry 21's name but not its stem, because that stem is built with the
    // escaping language. It must survive the deletion.
    writeData("Ok-en-questions.csv", "kept");
    const std::set<std::string> filesBefore = fileNames(dataFolder());

    // Deleting either unsafe entry does not throw. It removes the entry from the list, touches no
    // file and logs that the files were left alone.
    EXPECT_NO_THROW(m_manager.deleteQuiz(20));
    EXPECT_NO_THROW(m_manager.deleteQuiz(21));

    EXPECT_THAT(idsOf(storedList()), ElementsAre(8, 3));
    std::set<std::string> expectedFiles = filesBefore;
    // The only new file is the backup made by the list save.
    expectedFiles.insert("quiz_list.json.bak");
    EXPECT_EQ(fileNames(dataFolder()), expectedFiles);
    EXPECT_EQ(readData("Ok-en-questions.csv"), "kept");
    EXPECT_TRUE(m_logs.contains("Left the files of quiz 20 alone"));
    EXPECT_TRUE(m_logs.contains("Left the files of quiz 21 alone"));
}

TEST_F(QuizListManagerTest, DeletingAnUnknownIdFailsAndChangesNothing) {
    const std::vector<QuizListItem> before = m_manager.loadQuizList();
    try {
        m_manager.deleteQuiz(77);
        FAIL() << "expected Quiz not found";
    } catch (const std::invalid_argument& error) {
        // An unknown id throws invalid_argument with exactly this message, and the list is not
        // saved.
        EXPECT_STREQ(error.what(), "Quiz not found");
    }
    EXPECT_EQ(storedList(), before);
}

TEST_F(QuizListManagerTest, DeletedShippedQuizComesBackWhileAUserQuizStaysRemoved) {
    const QuizListItem created = m_manager.createNewQuiz("Mine");
    m_manager.deleteQuiz(8);
    EXPECT_THAT(idsOf(storedList()), ElementsAre(3, created.id));
    // Shipped id 8, now missing from the stored list, is appended again at the end by the next
    // load.
    EXPECT_THAT(idsOf(m_manager.loadQuizList()), ElementsAre(3, created.id, 8));

    m_manager.deleteQuiz(created.id);
    // A deleted user quiz has no shipped entry, so it stays removed after a load.
    EXPECT_THAT(idsOf(m_manager.loadQuizList()), ElementsAre(3, 8));
}

TEST_F(QuizListManagerTest, CreationsFromTwoThreadsNeverOverlap) {
    constexpr int kPerThread = 8;
    const auto createSome = [&](const std::string& prefix) {
        // Each thread builds its own manager, so the creations have to be kept apart across
        // separate instances, not only within one object.
        const QuizListManager manager(AssetFolder(m_folder.path() / "bundle"),
                                      m_folder.path() / "documents", m_clock);
        try {
            for (int i = 0; i < kPerThread; ++i) {
                manager.createNewQuiz(prefix + std::to_string(i));
            }
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
    };
    std::thread first(createSome, "First");
    std::thread second(createSome, "Second");
    first.join();
    second.join();

    const std::vector<int> ids = idsOf(storedList());
    // Two shipped entries plus eight quizzes from each thread.
    EXPECT_EQ(ids.size(), 2 + 2 * kPerThread);
    // No id was handed out twice.
    EXPECT_EQ(std::set<int>(ids.begin(), ids.end()).size(), ids.size());
    EXPECT_FALSE(m_logs.contains("Failed to create quiz"));
}

}  // namespace
}  // namespace trainer
