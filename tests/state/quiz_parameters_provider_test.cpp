/*
 * Tests quizParametersProvider for quiz 8, backed by a QuizParametersManager that the fixture
 * registers with the container and that writes JSON under a temporary folder with a fixed clock.
 * The helpers write and read quiz_8.json directly, bypassing the notifier, and record the
 * questions-per-session count at each change. Each test watches the entry, calls runAll to load,
 * then updates through the notifier. It then compares what watchers saw with what the file holds,
 * including failed writes, updates nested inside a watcher, updates made before loading, and a
 * reload after the entry is released.
 */
#include "state/quiz_parameters_provider.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

#include "domain/support/json_reading.h"
#include "state/state_container.h"
#include "tests/support/failing_writes.h"
#include "tests/support/log_capture.h"
#include "tests/support/temporary_folder.h"

namespace trainer {
namespace {

class QuizParametersProviderTest : public ::testing::Test {
protected:
    // Registers the fixture's manager before any test watches, so the notifier reads and writes
    // under the temporary folder.
    QuizParametersProviderTest() { container.provide(quizParametersManagerProvider, manager); }

    void store(int questionsInSession) const {
        QuizParameters parameters;
        parameters.questionsInSession = questionsInSession;
        // Writes the same file the manager reads for quiz 8, as if stored earlier.
        folder.write("data/results/quiz_parameters/quiz_8.json", parameters.toJson().dump());
    }
    QuizParameters stored() const {
        return QuizParameters::fromJson(
            Json::parse(folder.read("data/results/quiz_parameters/quiz_8.json")));
    }
    // Records the questions per run shown at every change.
    Subscription watchSessions(std::vector<int>& seen) {
        return container.watch(quizParametersProvider(8),
                               [&seen](const AsyncValue<QuizParameters>& state) {
                                   // Loading and error states are skipped; only counts carried by
                                   // data are recorded.
                                   if (state.hasData()) {
                                       seen.push_back(state.value().questionsInSession);
                                   }
                               });
    }
    // Dereferences the entry's notifier without a check, so callers keep a subscription to quiz 8
    // open.
    QuizParametersNotifier& notifier() { return *container.notifier(quizParametersProvider(8)); }
    QuizParameters withSessions(int count) {
        // Starts from the loaded parameters, so only the session count differs from what is shown.
        // This needs the entry to hold data.
        QuizParameters parameters = container.read(quizParametersProvider(8)).value();
        parameters.questionsInSession = count;
        return parameters;
    }

    testing::LogCapture log;
    testing::TemporaryFolder folder;
    // Members are built in declaration order, and this line uses folder.path(), so folder must
    // stay declared above manager.
    std::shared_ptr<QuizParametersManager> manager = std::make_shared<QuizParametersManager>(
        folder.path() / "data" / "results",
        std::make_shared<SettableWallClock>(makeLocalDateTime(2025, 5, 1, 12, 30)));
    ManualExecutor executor;
    StateContainer container{executor};
};

TEST_F(QuizParametersProviderTest, QuizWithoutFileLoadsTheDefaultSetAfterLoading) {
    const Subscription subscription = container.watch(quizParametersProvider(8), [](auto&) {});
    // Before the executor runs, the entry is still loading.
    EXPECT_TRUE(container.read(quizParametersProvider(8)).isLoading());

    executor.runAll();

    EXPECT_EQ(container.read(quizParametersProvider(8)).value(),
              QuizParametersManager::defaultParameters());
    // Loading the default set does not write it to disk.
    EXPECT_FALSE(std::filesystem::exists(manager->parametersFile(8)));
    EXPECT_TRUE(log.contains("[QuizParametersNotifier-8] Initial parameters loaded successfully."));
}

TEST_F(QuizParametersProviderTest, UpdateShowsAtOnceThenSaves) {
    store(12);
    std::vector<int> seen;
    const Subscription subscription = watchSessions(seen);
    executor.runAll();

    notifier().updateParameters(withSessions(30));

    // The 30 is shown at once, and the save has reached the file by the time updateParameters
    // returns.
    EXPECT_EQ(seen, (std::vector<int>{12, 30}));
    EXPECT_EQ(stored().questionsInSession, 30);
}

TEST_F(QuizParametersProviderTest, FailedSaveShowsTheStoredParametersAgain) {
    store(12);
    std::vector<int> seen;
    const Subscription subscription = watchSessions(seen);
    executor.runAll();
    {
        // Every write fails while this object lives. The block ends it before the checks read the
        // file.
        const testing::FailingWrites full(testing::FailingWrites::all());
        notifier().updateParameters(withSessions(40));
    }

    // The 40 is shown first, then the stored 12 is shown again once the save fails.
    EXPECT_EQ(seen, (std::vector<int>{12, 40, 12}));
    EXPECT_EQ(container.read(quizParametersProvider(8)).value().questionsInSession, 12);
    EXPECT_EQ(stored().questionsInSession, 12);
    EXPECT_TRUE(
        log.contains("[QuizParametersNotifier-8] Error saving parameters. Reverting state."));
}

TEST_F(QuizParametersProviderTest, UpdateStartedDuringAnotherWaitsForItsSave) {
    store(12);
    std::vector<int> storedWhenShown;  // the stored count each time a new count is shown
    const Subscription subscription =
        container.watch(quizParametersProvider(8), [&](const AsyncValue<QuizParameters>& state) {
            if (!state.hasData()) {
                return;
            }
            storedWhenShown.push_back(stored().questionsInSession);
            // Requests 31 from inside the watcher while 30 is being shown, before 30 has been
            // saved.
            if (state.value().questionsInSession == 30) {
                notifier().updateParameters(withSessions(31));
            }
        });
    executor.runAll();

    notifier().updateParameters(withSessions(30));

    // The initial 12 is shown with 12 stored, 30 is shown with 12 still stored, and 31 is shown
    // only once 30 is stored.
    EXPECT_EQ(storedWhenShown, (std::vector<int>{12, 12, 30}))
        << "31 is shown only once the save of 30 has ended";
    EXPECT_EQ(stored().questionsInSession, 31);
}

TEST_F(QuizParametersProviderTest, UpdatesBeforeLoadingAreDroppedAndTheExamDateIsSetAndCleared) {
    const Subscription subscription = container.watch(quizParametersProvider(8), [](auto&) {});
    // Both calls happen while the entry is still loading. The update leaves no file behind, and
    // the exam date is refused with a log line.
    notifier().updateParameters(QuizParameters{});
    notifier().setExamDate(makeLocalDateTime(2025, 6, 30));
    EXPECT_TRUE(log.contains("[QuizParametersNotifier-8] Cannot set the exam date"));
    executor.runAll();
    EXPECT_FALSE(std::filesystem::exists(manager->parametersFile(8)));

    // Once loaded, setting the exam date saves the whole default set together with the date.
    notifier().setExamDate(makeLocalDateTime(2025, 6, 30));
    EXPECT_EQ(stored().examDate, makeLocalDateTime(2025, 6, 30));
    EXPECT_EQ(stored().maxAnswerAttempts, 0) << "the rest of the default set is kept";

    notifier().setExamDate(std::nullopt);
    // Clearing the date writes JSON null, and the shown parameters have no date.
    EXPECT_EQ(Json::parse(folder.read("data/results/quiz_parameters/quiz_8.json")).at("examDate"),
              nullptr);
    EXPECT_FALSE(container.read(quizParametersProvider(8)).value().examDate);
}

TEST_F(QuizParametersProviderTest, NewEntryAfterReleaseReloadsFromTheFile) {
    {
        const Subscription subscription = container.watch(quizParametersProvider(8), [](auto&) {});
        executor.runAll();
        // The subscription ends with this block, and the runAll after it lets the container
        // release the entry.
        notifier().updateParameters(withSessions(17));
    }
    executor.runAll();
    // Written after the release, so the new entry must read 21 from the file rather than the 17
    // held before.
    store(21);

    const Subscription subscription = container.watch(quizParametersProvider(8), [](auto&) {});
    executor.runAll();
    EXPECT_EQ(container.read(quizParametersProvider(8)).value().questionsInSession, 21);
}

}  // namespace
}  // namespace trainer
