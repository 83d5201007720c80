// Every JSON file that a store keeps: one whose text cannot be parsed (here because a number in
// it is too large for a double) is kept aside, byte for byte, and the store goes on with a fresh
// file instead of failing or overwriting it. A power loss undoes nothing a store reported done:
// a first save syncs each folder and file it made in the folder that holds it, and a reset syncs
// the folder of each file it removed.

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <ostream>
#include <set>

#include "domain/achievements/achievement_manager.h"
#include "domain/content/quiz_list_manager.h"
#include "domain/support/atomic_writer.h"
#include "domain/support/file_error.h"
#include "domain/support/file_reader.h"
#include "domain/support/json_file.h"
#include "domain/support/random_source.h"
#include "domain/support/save_outcome.h"
#include "domain/training/leaderboard_manager.h"
#include "domain/training/quiz_parameters_manager.h"
#include "domain/training/quiz_statistic_manager.h"
#include "domain/training/session_manager.h"
#include "tests/support/log_capture.h"
#include "tests/support/recorded_folder_syncs.h"
#include "tests/support/temporary_documents.h"
#include "tests/support/training_builders.h"

namespace trainer {
namespace {

using testing::RecordedFolderSyncs;
using testing::TemporaryDocuments;

// Matches the id of the single quiz the fixture installs and the "id":8 in the damaged texts.
constexpr int kQuizId = 8;
const LocalDateTime kNow = makeLocalDateTime(2026, 3, 7, 9, 30);

// Numbers that JSON allows but a double cannot hold.
const std::vector<std::string> kOutOfRangeNumbers{"1e400", std::string(400, '7')};

// Each test gets its own world: a temporary documents folder with an installed quiz list, and a
// wall clock fixed at kNow that every store a case builds shares.
class StoreFixture {
public:
    // Installs the quiz list below assetsRoot, inside the documents folder, so a store reading the
    // install assets finds quiz 8.
    StoreFixture() {
        m_documents.folder().write(assetsRoot() / "data/quizzes/quiz_list.json",
                                   R"([{"id": 8, "quizname": "Net Basics"}])");
    }

    std::filesystem::path documents() const { return m_documents.folder().path(); }
    // The stores' results folder. The FirstSave test relies on it lying below documents()/data,
    // which a first save creates.
    std::filesystem::path results() const { return m_documents.resultsPath(); }
    std::filesystem::path assetsRoot() const { return documents() / "install"; }
    const WallClock& clock() const { return *m_clock; }
    // The same clock as clock(), for stores that take shared ownership of it.
    std::shared_ptr<const WallClock> sharedClock() const { return m_clock; }
    // Two questions, built anew on each call; the Statistics case expects one record per question.
    std::vector<Question> questions() const {
        return {testing::makeQuestion(1, 1, 5, {1, 1}), testing::makeQuestion(2, 1, 5, {1, 1})};
    }

private:
    TemporaryDocuments m_documents;
    std::shared_ptr<const WallClock> m_clock = std::make_shared<SettableWallClock>(kNow);
};

// One store: the file it keeps, a damaged text of that file around a number, the write that
// must go through, and how many records the fresh file must then hold.
struct StoreCase {
    std::string name;
    std::function<std::filesystem::path(const StoreFixture&)> file;
    // The file's JSON text with the given number spliced into one numeric field.
    std::function<std::string(const std::string& number)> damagedText;
    // Drives the store through a save. In the first test, this save meets the damaged file already
    // in place.
    std::function<void(const StoreFixture&)> write;
    // Counts the records in the freshly written file, to be compared with expectedRecords.
    std::function<std::size_t(const Json&)> freshRecords;
    std::size_t expectedRecords = 1;
};

// Lets GoogleTest show a case by its name in messages.
void PrintTo(const StoreCase& store, std::ostream* out) {
    *out << store.name;
}

// Element count of the top-level array.
std::size_t arraySize(const Json& json) {
    return json.size();
}

const std::vector<StoreCase> kStores{
    {.name = "Sessions",
     .file =
         [](const StoreFixture& f) { return SessionManager::sessionsFile(f.results(), kQuizId); },
     .damagedText =
         [](const std::string& number) {
             // The number takes the place of the session's score.
             return R"([{"id":8,"date":"2026-03-01T10:00:00.000","score":)" + number +
                    R"(,"passed":true,"timeNeeded":5,"timeAvailable":0,"wasCompleted":true,)"
                    R"("totalQuestionsInSession":1,"mode":"TRAINING"}])";
         },
     .write =
         [](const StoreFixture& f) {
             SettableMonotonicClock monotonic;
             SessionManager run(QuizMode::TRAINING, kQuizId, f.results(), f.clock(), monotonic,
                                {.questions = f.questions()});
             run.startQuestionTimer();
             run.recordAnswer(f.questions()[0], {1});
             run.completeSession(nullptr, 0, 0.0);
         },
     .freshRecords = arraySize},
    {.name = "Leaderboard",
     .file =
         [](const StoreFixture& f) {
             // The all-time table of quiz 8.
             return LeaderboardManager::leaderboardFile(f.results(), kQuizId, "allTime");
         },
     .damagedText =
         [](const std::string& number) {
             // The number sits in the entry's totalScore.
             return R"({"quizId":8,"period":"allTime","entries":[{"userName":"Player 1",)"
                    R"("quizId":8,"totalScore":)" +
                    number + "}]}";
         },
     .write =
         [](const StoreFixture& f) {
             // A training run with a base score of 30; the fresh table must then hold exactly one
             // entry.
             const QuizResult run{.id = kQuizId,
                                  .date = kNow,
                                  .mode = QuizMode::TRAINING,
                                  .quizScore = QuizScore{.baseScore = 30}};
             LeaderboardManager(kQuizId, f.results(), f.clock()).updateLeaderboard(run, nullptr);
         },
     .freshRecords = [](const Json& json) { return json.at("entries").size(); }},
    {.name = "Achievements",
     .file =
         [](const StoreFixture& f) {
             return AchievementManager::achievementsFile(f.results(), kQuizId);
         },
     .damagedText =
         [](const std::string& number) { return "[\"firstQuizStarted\", " + number + "]"; },
     .write =
         [](const StoreFixture& f) {
             // One unlocked achievement, so the fresh list must hold one entry.
             AchievementManager(kQuizId, f.results(), f.clock())
                 .unlockAchievement(AchievementType::firstQuizCompleted, nullptr);
         },
     .freshRecords = arraySize},
    {.name = "Statistics",
     .file = [](const StoreFixture& f) { return f.results() / "quiz_8_questions.json"; },
     .damagedText = [](const std::string& number) { return "[{\"questionId\": " + number + "}]"; },
     .write =
         [](const StoreFixture& f) {
             // Built over the fixture's two questions with a random source seeded with 1;
             // initializing must leave two records, one per question.
             QuizStatisticManager manager(
                 f.questions(), kQuizId,
                 testing::testEnvironment(f.documents(), f.assetsRoot(), f.sharedClock(),
                                          std::make_shared<SeededRandomSource>(1)),
                 true);
             manager.initializeStatistics();
         },
     .freshRecords = arraySize,
     .expectedRecords = 2},
    {.name = "Parameters",
     .file = [](const StoreFixture& f) { return f.results() / "quiz_parameters/quiz_8.json"; },
     .damagedText = [](const std::string& number) { return "{\"timeInMin\": " + number + "}"; },
     .write =
         [](const StoreFixture& f) {
             // Saving the defaults must leave a file that has a setName.
             QuizParametersManager(f.results(), f.sharedClock())
                 .saveParameters(kQuizId, QuizParametersManager::defaultParameters());
         },
     .freshRecords = [](const Json& json) { return json.contains("setName") ? 1u : 0u; }},
    {.name = "QuizList",
     .file = [](const StoreFixture& f) { return f.documents() / "data/quizzes/quiz_list.json"; },
     .damagedText =
         [](const std::string& number) {
             return "[{\"id\": " + number + ", \"quizname\": \"X\"}]";
         },
     .write =
         [](const StoreFixture& f) {
             // Loads the list whose documents copy the case damages; the fresh file must hold one
             // entry, as many as the installed list.
             QuizListManager(AssetFolder(f.assetsRoot()), f.documents(), f.sharedClock())
                 .loadQuizList();
         },
     .freshRecords = arraySize},
};

// The siblings of the file whose names mark them as moved aside.
std::vector<std::filesystem::path> keptAside(const std::filesystem::path& file) {
    std::vector<std::filesystem::path> aside;
    for (const auto& sibling : std::filesystem::directory_iterator(file.parent_path())) {
        // Only the prefix, the file's own name plus ".unreadable-", is checked; what follows it
        // may vary.
        if (sibling.path().filename().string().starts_with(file.filename().string() +
                                                           ".unreadable-")) {
            aside.push_back(sibling.path());
        }
    }
    return aside;
}

class StoredFilesTest : public ::testing::TestWithParam<StoreCase> {};

TEST_P(StoredFilesTest, FileWithAnOutOfRangeNumberIsKeptAsideAndAFreshOneWritten) {
    const StoreCase& store = GetParam();
    for (const std::string& number : kOutOfRangeNumbers) {
        // Labels the round without printing 400 digits.
        SCOPED_TRACE(number.size() > 8 ? "a 400-digit integer" : number);
        // A new fixture for each round, so the second number again meets folders with no earlier
        // aside copy.
        const StoreFixture fixture;
        const testing::LogCapture logs;
        const std::filesystem::path file = store.file(fixture);
        const std::string damaged = store.damagedText(number);
        std::filesystem::create_directories(file.parent_path());
        // Plants the damaged text before the store touches the file.
        writeFileAtomically(file, damaged);

        // A file it cannot parse must not make the save throw.
        EXPECT_NO_THROW(store.write(fixture));

        const std::vector<std::filesystem::path> aside = keptAside(file);
        // Exactly one copy is set aside, and the store's own file has been written again.
        ASSERT_EQ(aside.size(), 1u);
        // The aside copy matches the damaged text byte for byte.
        EXPECT_EQ(readFileBytes(aside.front()), damaged);
        // The replacement must parse as JSON.
        const std::optional<Json> fresh = readJsonFile(file);
        ASSERT_TRUE(fresh.has_value());
        EXPECT_EQ(store.freshRecords(*fresh), store.expectedRecords);
    }
}

// Every folder and file below the folder.
std::set<std::filesystem::path> entriesBelow(const std::filesystem::path& folder) {
    std::set<std::filesystem::path> entries;
    // Recursive, so each folder in a newly created chain is checked on its own.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        entries.insert(entry.path());
    }
    return entries;
}

TEST_P(StoredFilesTest, AFirstSaveSyncsEveryFolderAndFileItMadeInTheFolderThatHoldsIt) {
    const StoreCase& store = GetParam();
    const StoreFixture fixture;
    // Taken after the fixture has written its install files, so only what the save creates counts
    // as new.
    const std::set<std::filesystem::path> before = entriesBelow(fixture.documents());
    // Folder syncs from this point on are recorded for the checks below.
    const RecordedFolderSyncs syncs;

    store.write(fixture);

    const std::set<std::filesystem::path> after = entriesBelow(fixture.documents());
    EXPECT_TRUE(after.contains(store.file(fixture)));
    for (const std::filesystem::path& entry : after) {
        // Each entry the save created, folder or file, must have been synced together with the
        // folder that holds it.
        if (!before.contains(entry)) {
            EXPECT_TRUE(syncs.syncedWith(entry)) << entry << " may be lost to a power loss";
        }
    }
}

// One instance per store, named after it.
INSTANTIATE_TEST_SUITE_P(Stores, StoredFilesTest, ::testing::ValuesIn(kStores),
                         [](const auto& info) { return info.param.name; });

// A reset that deletes a store's files.
struct ResetCase {
    std::string name;
    // The files the reset must delete.
    std::function<std::vector<std::filesystem::path>(const StoreFixture&)> files;
    std::function<void(const StoreFixture&)> reset;
};

void PrintTo(const ResetCase& reset, std::ostream* out) {
    *out << reset.name;
}

const std::vector<ResetCase> kResets{
    {.name = "History",
     .files =
         [](const StoreFixture& f) {
             return std::vector{SessionManager::sessionsFile(f.results(), kQuizId)};
         },
     .reset =
         [](const StoreFixture& f) {
             SettableMonotonicClock monotonic;
             SessionManager(QuizMode::TRAINING, kQuizId, f.results(), f.clock(), monotonic)
                 .clearHistory();
         }},
    {.name = "Achievements",
     .files =
         [](const StoreFixture& f) {
             return std::vector{AchievementManager::achievementsFile(f.results(), kQuizId)};
         },
     .reset =
         [](const StoreFixture& f) {
             AchievementManager(kQuizId, f.results(), f.clock()).resetAchievements();
         }},
    {.name = "Leaderboards",
     .files =
         [](const StoreFixture& f) {
             std::vector<std::filesystem::path> files;
             // One table file per period in kLeaderboardPeriods.
             for (const std::string_view period : kLeaderboardPeriods) {
                 files.push_back(LeaderboardManager::leaderboardFile(f.results(), kQuizId, period));
             }
             return files;
         },
     .reset =
         [](const StoreFixture& f) {
             // Told as the other resets tell it: a table that stays, or one whose removal may
             // not survive a power loss, fails the reset.
             for (const SaveResult& board :
                  LeaderboardManager(kQuizId, f.results(), f.clock()).clearLeaderboard()) {
                 if (board.outcome != SaveOutcome::stored) {
                     // The failing table's reason goes into the error, which names the results
                     // folder.
                     throw FileError("remove", f.results(), board.reason);
                 }
             }
         }},
};

class ResetTest : public ::testing::TestWithParam<ResetCase> {
protected:
    // Creates each file with an empty JSON array, so the reset has something to remove.
    void writeFiles() const {
        for (const std::filesystem::path& file : files) {
            std::filesystem::create_directories(file.parent_path());
            writeFileAtomically(file, "[]");
        }
    }

    const StoreFixture fixture;
    // Declared after fixture, so it is initialised after it; GetParam() supplies the running
    // test's case.
    const std::vector<std::filesystem::path> files = GetParam().files(fixture);
};

TEST_P(ResetTest, SyncsTheFolderOfEachRemovedFileBeforeItReturns) {
    writeFiles();
    // Starts after the files are written, so only syncs made during the reset are recorded.
    const RecordedFolderSyncs syncs;

    GetParam().reset(fixture);

    for (const std::filesystem::path& file : files) {
        EXPECT_FALSE(std::filesystem::exists(file)) << file;
        // The folder must have been synced after the file was gone.
        EXPECT_TRUE(syncs.syncedWithout(file)) << file << " may come back after a power loss";
    }
    // A second reset finds nothing to delete and must sync nothing.
    const std::size_t afterReset = syncs.count();
    GetParam().reset(fixture);
    EXPECT_EQ(syncs.count(), afterReset) << "nothing removed, nothing to sync";
}

TEST_P(ResetTest, FailsWhenTheFolderOfARemovedFileCannotBeSynced) {
    writeFiles();
    // Every folder sync fails with EIO, and the reset must throw FileError rather than finish
    // normally.
    const RecordedFolderSyncs broken(RecordedFolderSyncs::failingWith(EIO));
    EXPECT_THROW(GetParam().reset(fixture), FileError);
}

INSTANTIATE_TEST_SUITE_P(Stores, ResetTest, ::testing::ValuesIn(kResets),
                         [](const auto& info) { return info.param.name; });

TEST(FirstSave, ARunWhoseNewFolderCannotBeSyncedIsReportedNotSaved) {
    const StoreFixture fixture;
    // Only syncing the documents folder itself fails.
    const RecordedFolderSyncs broken([&](const std::filesystem::path& folder) {
        return folder == fixture.documents() ? EIO : 0;
    });
    try {
        // The Sessions case, whose first save creates the data folder.
        kStores.front().write(fixture);
        FAIL() << "expected a FileError";
    } catch (const FileError& error) {
        // The error names the new data folder, whose entry in documents could not be synced.
        EXPECT_EQ(error.path(), fixture.documents() / "data");
    }
}

}  // namespace
}  // namespace trainer
