/*
 * Tests QuizParametersManager, which reads and writes one JSON parameter file per quiz under
 * results/quiz_parameters. Loading returns the default set when the file is absent or does not
 * read, and leaves the file as it is. Saving throws FileError when it cannot write, keeps the old
 * file and leaves no temporary file behind. It moves an unreadable file aside under a name stamped
 * from the clock.
 */
#include "domain/training/quiz_parameters_manager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <thread>

#include "domain/support/file_error.h"
#include "domain/support/json_reading.h"
#include "tests/support/failing_writes.h"
#include "tests/support/log_capture.h"
#include "tests/support/temporary_folder.h"

namespace trainer {
namespace {

const LocalDateTime kNoon = makeLocalDateTime(2025, 5, 1, 12, 30);

class QuizParametersManagerTest : public ::testing::Test {
protected:
    std::filesystem::path folderPath() const {
        return folder.path() / "data" / "results" / "quiz_parameters";
    }
    void store(const std::string& content) const {
        folder.write("data/results/quiz_parameters/quiz_8.json", content);
    }
    std::string stored() const { return folder.read("data/results/quiz_parameters/quiz_8.json"); }

    // Members are built in declaration order, and manager's initializer reads folder.path(), so
    // folder must stay declared before it. The log capture comes first so it already exists while
    // the manager is built.
    testing::LogCapture log;
    testing::TemporaryFolder folder;
    QuizParametersManager manager{folder.path() / "data" / "results",
                                  std::make_shared<SettableWallClock>(kNoon)};
};

TEST_F(QuizParametersManagerTest, QuizWithoutFileGetsTheDefaultSetAndNothingIsWritten) {
    const QuizParameters parameters = manager.loadParameters(8);

    // The default set differs from QuizParameters{}: maxAnswerAttempts is 0 rather than 1, there
    // are three stop conditions, every allow flag is on and there is no exam date.
    EXPECT_EQ(parameters, QuizParametersManager::defaultParameters());
    EXPECT_EQ(parameters.maxAnswerAttempts, 0);
    EXPECT_EQ(parameters.stopConditions,
              (std::vector{StopCondition::ALL_ANSWERED, StopCondition::ALL_CORRECT,
                           StopCondition::FIRST_WRONG}));
    EXPECT_TRUE(parameters.allowSkip && parameters.allowBack && parameters.allowRetryQuiz &&
                parameters.allowReview);
    EXPECT_FALSE(parameters.examDate);
    // The folder exists after the load, while the file stays unwritten.
    EXPECT_TRUE(std::filesystem::is_directory(folderPath()));
    EXPECT_FALSE(std::filesystem::exists(manager.parametersFile(8)));
    EXPECT_TRUE(
        log.contains("[QuizParametersManager] Parameter file not found for quiz 8. "
                     "Returning defaults."));
}

TEST_F(QuizParametersManagerTest, EmptyObjectGivesThePerKeyDefaultsAndBadNamesTheDefaultSet) {
    store("{}");
    // An empty object gives each key its own default, which equals QuizParameters{}, not the
    // default set. A single unknown stop-condition name makes the whole file fall back to the
    // default set.
    EXPECT_EQ(manager.loadParameters(8), QuizParameters{});

    store(R"({"stopConditions": ["ALL_ANSWERED", "WHEN_BORED"]})");
    EXPECT_EQ(manager.loadParameters(8), QuizParametersManager::defaultParameters());
    EXPECT_TRUE(
        log.contains("Error reading/parsing parameter file for quiz 8. Returning defaults."));
}

TEST_F(QuizParametersManagerTest, SavedParametersReadBackAndAClearedExamDateIsNull) {
    QuizParameters parameters = QuizParametersManager::defaultParameters();
    parameters.questionsInSession = 25;
    parameters.usePriorityOrder = true;

    manager.saveParameters(8, parameters);

    EXPECT_EQ(manager.loadParameters(8), parameters);
    // The file holds exactly the compact dump of toJson, and an absent exam date is written as
    // null.
    EXPECT_EQ(stored(), parameters.toJson().dump());
    EXPECT_EQ(Json::parse(stored()).at("examDate"), nullptr);
    EXPECT_FALSE(std::filesystem::exists(folderPath() / "quiz_8.json.tmp"));
}

TEST_F(QuizParametersManagerTest, FailedSaveKeepsTheOldFileAndLeavesNoTemporaryFile) {
    store(R"({"questionsInSession": 12})");
    {
        const testing::FailingWrites full(testing::FailingWrites::all());
        EXPECT_THROW(manager.saveParameters(8, QuizParameters{}), FileError);
    }

    EXPECT_EQ(stored(), R"({"questionsInSession": 12})");
    // The folder still holds a single entry, the old file, so the failed save left no temporary
    // file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folderPath()), {}), 1);
    EXPECT_TRUE(log.contains("[QuizParametersManager] Error saving parameters for quiz 8."));
}

TEST_F(QuizParametersManagerTest, UnreadableFileIsMovedAsideByTheNextSave) {
    store("{not json");
    EXPECT_EQ(manager.loadParameters(8), QuizParametersManager::defaultParameters());
    EXPECT_EQ(stored(), "{not json") << "loading leaves the file alone";

    manager.saveParameters(8, QuizParameters{});

    // The save moves the unreadable file aside under a name ending in kNoon from the manager's
    // clock, then writes the new one.
    EXPECT_EQ(
        folder.read("data/results/quiz_parameters/quiz_8.json.unreadable-2025-05-01T12-30-00-000"),
        "{not json");
    EXPECT_EQ(manager.loadParameters(8), QuizParameters{});
}

TEST_F(QuizParametersManagerTest, SavesOfOneQuizFromTwoThreadsNeverShareATemporaryFile) {
    manager.saveParameters(8, QuizParameters{});
    // Two managers on one folder each save a different value 40 times. The final file must hold
    // one of the two values whole, and no temporary file may remain.
    const auto saveRepeatedly = [&](int questions) {
        // A manager of its own, as screens made at different times have.
        const QuizParametersManager own(folder.path() / "data" / "results",
                                        std::make_shared<SettableWallClock>(kNoon));
        QuizParameters parameters;
        parameters.questionsInSession = questions;
        try {
            for (int i = 0; i < 40; ++i) {
                own.saveParameters(8, parameters);
            }
        } catch (const std::exception& error) {
            // An exception escaping a thread's function would end the program through
            // std::terminate, so it is turned into a test failure here.
            ADD_FAILURE() << error.what();
        }
    };
    std::thread first(saveRepeatedly, 11);
    std::thread second(saveRepeatedly, 22);
    first.join();
    second.join();

    const int stored = manager.loadParameters(8).questionsInSession;
    EXPECT_TRUE(stored == 11 || stored == 22) << stored;
    EXPECT_FALSE(std::filesystem::exists(folderPath() / "quiz_8.json.tmp"));
}

}  // namespace
}  // namespace trainer
