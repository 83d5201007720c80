#include "state/quiz_statistic_provider.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "state/state_container.h"
#include "support/log_capture.h"
#include "support/temporary_folder.h"
#include "support/training_builders.h"

namespace trainer {
namespace {

using testing::makeQuestion;

class QuizStatisticProviderTest : public ::testing::Test {
protected:
    QuizStatisticProviderTest() {
        container.provide(
            quizStatisticServicesProvider,
            QuizStatisticServices{
                .buildQuiz =
                    [this](const QuizListItem& item) {
                        ++builds;
                        if (item.id == 13) {
                            throw std::runtime_error("Asset not found");
                        }
                        return LoadedQuiz{.quiz = {.id = item.id, .questions = questions}};
                    },
                .environment = testing::testEnvironment(
                    folder.path(), folder.path() / "install",
                    std::make_shared<SettableWallClock>(makeLocalDateTime(2025, 3, 14, 9, 0)),
                    std::make_shared<SeededRandomSource>(1))});
    }

    std::shared_ptr<QuizStatisticManager> managerOf(const QuizListItem& key) {
        return container.read(quizStatisticManagerProvider(key)).value();
    }

    testing::LogCapture log;
    testing::TemporaryFolder folder;
    std::vector<Question> questions = {makeQuestion(1, 1, 4, {1, 1}), makeQuestion(2, 1, 4, {1})};
    int builds = 0;
    ManualExecutor executor;
    StateContainer container{executor};
};

TEST_F(QuizStatisticProviderTest, EntryIsLoadingUntilItsManagerIsInitialised) {
    const QuizListItem key{.id = 8};
    const Subscription subscription =
        container.watch(quizStatisticManagerProvider(key), [](auto&) {});
    EXPECT_TRUE(container.read(quizStatisticManagerProvider(key)).isLoading());

    executor.runAll();

    const auto manager = managerOf(key);
    EXPECT_TRUE(manager->isInitialized());
    EXPECT_EQ(manager->statistics().size(), 2u);
    EXPECT_EQ(manager->quizId(), 8);
    EXPECT_TRUE(log.contains("[Provider] manager.initializeStatistics() completed for 8."));
}

TEST_F(QuizStatisticProviderTest, EntriesOfOneQuizShareOneManagerWhateverListEntryKeysThem) {
    const QuizListItem dashboard{.id = 8, .numberOfQuestions = 2};
    const QuizListItem startScreen{.id = 8, .numberOfQuestions = 2, .numberOfUserQuestions = 1};
    const Subscription first =
        container.watch(quizStatisticManagerProvider(dashboard), [](auto&) {});
    const Subscription second =
        container.watch(quizStatisticManagerProvider(startScreen), [](auto&) {});
    executor.runAll();

    EXPECT_EQ(managerOf(dashboard), managerOf(startScreen));
    EXPECT_EQ(builds, 1);
    managerOf(dashboard)->markFavorite(2, true);
    EXPECT_TRUE(managerOf(startScreen)->isFavorite(2));
}

TEST_F(QuizStatisticProviderTest, ManagerGoesWithTheLastEntryAndANewOneReadsTheFiles) {
    const QuizListItem key{.id = 8};
    {
        const Subscription subscription =
            container.watch(quizStatisticManagerProvider(key), [](auto&) {});
        executor.runAll();
        managerOf(key)->markFavorite(1, true);
    }
    executor.runAll();

    const Subscription subscription =
        container.watch(quizStatisticManagerProvider(key), [](auto&) {});
    executor.runAll();
    EXPECT_EQ(builds, 2);
    EXPECT_TRUE(managerOf(key)->isFavorite(1));
}

TEST_F(QuizStatisticProviderTest, QuizThatCannotBeBuiltFailsTheEntry) {
    const QuizListItem key{.id = 13};
    const Subscription subscription =
        container.watch(quizStatisticManagerProvider(key), [](auto&) {});
    executor.runAll();

    EXPECT_EQ(container.read(quizStatisticManagerProvider(key)).errorMessage(),
              "Failed to load Quiz data for quizId 13 via QuizManager: Asset not found");
}

TEST(QuizStatisticProvider, WithoutServicesTheEntryFails) {
    testing::LogCapture quiet;
    ManualExecutor executor;
    StateContainer container(executor);
    const Subscription subscription =
        container.watch(quizStatisticManagerProvider(QuizListItem{}), [](auto&) {});
    executor.runAll();

    EXPECT_EQ(container.read(quizStatisticManagerProvider(QuizListItem{})).errorMessage(),
              "No quiz statistic services were provided");
}

}  // namespace
}  // namespace trainer
