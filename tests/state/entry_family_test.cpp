/*
 * Tests the keyed families of the state container. A statistics provider counts its builds per
 * quiz id and can be told to throw. Two quiz providers wait on the statistics of the same key: one
 * follows every change, the other waits only once. The counters are file-wide and cleared by the
 * fixture for each test. Every test watches entries, runs the manual executor, then reads values,
 * build counts and what the observer saw.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <stdexcept>
#include <string>

#include "state/state_container.h"

namespace trainer {
namespace {

// A record key, compared by all its fields.
struct QuizKey {
    int id = 0;
    std::string language;
    bool operator==(const QuizKey&) const = default;
};

}  // namespace
}  // namespace trainer

// Mixes both fields, as operator== compares both, so keys that are equal hash alike.
template <>
struct std::hash<trainer::QuizKey> {
    std::size_t operator()(const trainer::QuizKey& key) const {
        return std::hash<int>()(key.id) ^ (std::hash<std::string>()(key.language) << 1);
    }
};

namespace trainer {
namespace {

// Builds per key, and what the statistics builder should do for a quiz id.
std::map<int, int> statisticsBuilds;
// Maps a quiz id to the message its statistics build throws; every language of that id fails
// alike.
std::map<int, std::string> statisticsFailures;
int quizBuilds = 0;

const Provider<int, QuizKey> statisticsProvider{
    "statisticsProvider", [](Ref&, const QuizKey& key) {
        ++statisticsBuilds[key.id];
        if (statisticsFailures.contains(key.id)) {
            throw std::runtime_error(statisticsFailures[key.id]);
        }
        // The build count goes into the value, so each rebuild gives a new one: the first build of
        // id 9 is 901, and id 8's en and de, built one after the other, share the count and get
        // 801 and 802.
        return key.id * 100 + statisticsBuilds[key.id];
    }};

// Becomes data only once the statistics of the same key have data.
const Provider<std::string, QuizKey> quizProvider{
    "quizProvider", [](Ref& ref, const QuizKey& key) {
        const int statistics = ref.await(statisticsProvider(key));
        // Counted only past the await; the tests below expect no count while the statistics have
        // no data.
        ++quizBuilds;
        return key.language + " quiz " + std::to_string(key.id) + " with " +
               std::to_string(statistics);
    }};

// Waits for the statistics of the same key once; their later changes leave it as it is.
const Provider<std::string, QuizKey> settledQuizProvider{
    "settledQuizProvider", [](Ref& ref, const QuizKey& key) {
        const int statistics = ref.awaitOnce(statisticsProvider(key));
        ++quizBuilds;
        return "quiz " + std::to_string(key.id) + " with " + std::to_string(statistics);
    }};

class EntryFamilyTest : public ::testing::Test {
protected:
    // The counters outlive each test, so they are cleared before each one.
    EntryFamilyTest() {
        statisticsBuilds.clear();
        statisticsFailures.clear();
        quizBuilds = 0;
    }

    ManualExecutor executor;
    StateContainer container{executor};
};

TEST_F(EntryFamilyTest, EqualKeysShareOneEntryAndOtherKeysHaveTheirOwn) {
    const Subscription english = container.watch(statisticsProvider({8, "en"}), [](auto&) {});
    const Subscription german = container.watch(statisticsProvider({8, "de"}), [](auto&) {});
    const Subscription again = container.watch(statisticsProvider({8, "en"}), [](auto&) {});
    const Subscription other = container.watch(statisticsProvider({9, "en"}), [](auto&) {});
    executor.runAll();

    EXPECT_EQ(statisticsBuilds[8], 2) << "one build each for en and de";
    EXPECT_EQ(statisticsBuilds[9], 1);
    EXPECT_EQ(container.read(statisticsProvider({9, "en"})).value(), 901);

    // Only the en entry rebuilds: it is id 8's third build, so 803, while de keeps 802.
    container.invalidate(statisticsProvider({8, "en"}));
    executor.runAll();
    EXPECT_EQ(container.read(statisticsProvider({8, "en"})).value(), 803);
    EXPECT_EQ(container.read(statisticsProvider({8, "de"})).value(), 802) << "other key untouched";
}

TEST_F(EntryFamilyTest, AwaitingEntryStaysLoadingUntilTheOtherHasData) {
    std::vector<std::string> seen;
    const Subscription subscription =
        container.watch(quizProvider({8, "en"}), [&](const AsyncValue<std::string>& state) {
            seen.push_back(state.hasData() ? state.value() : std::string(state.kindName()));
        });

    executor.runOne();  // the quiz's build: the statistics are not there yet
    EXPECT_TRUE(container.read(quizProvider({8, "en"})).isLoading());
    EXPECT_TRUE(container.read(statisticsProvider({8, "en"})).isLoading());
    EXPECT_EQ(quizBuilds, 0);

    executor.runOne();  // the statistics' build
    EXPECT_TRUE(container.read(statisticsProvider({8, "en"})).hasData());
    EXPECT_TRUE(container.read(quizProvider({8, "en"})).isLoading());

    executor.runAll();
    // Only two states reach the observer: the quiz stays loading through both builds, then gets
    // the value of the statistics' first build, 801.
    EXPECT_EQ(seen, (std::vector<std::string>{"loading", "en quiz 8 with 801"}));
    EXPECT_EQ(quizBuilds, 1);
}

TEST_F(EntryFamilyTest, AwaitedEntrysErrorBecomesTheAwaitingEntrysError) {
    statisticsFailures[8] = "Statistics file not found";
    const Subscription subscription = container.watch(quizProvider({8, "en"}), [](auto&) {});
    executor.runAll();

    const AsyncValue<std::string> quiz = container.read(quizProvider({8, "en"}));
    ASSERT_TRUE(quiz.hasError());
    // The message thrown by the statistics build becomes the quiz's error message unchanged.
    EXPECT_EQ(quiz.errorMessage(), "Statistics file not found");
}

TEST_F(EntryFamilyTest, AwaitingEntryBuildsAgainWhenTheOtherIsInvalidated) {
    std::vector<std::string> seen;
    const Subscription subscription =
        container.watch(quizProvider({8, "en"}), [&](const AsyncValue<std::string>& state) {
            seen.push_back(state.hasData() ? state.value() : std::string(state.kindName()));
        });
    executor.runAll();

    container.invalidate(statisticsProvider({8, "en"}));
    executor.runAll();

    // Invalidating the statistics sends the quiz back to loading and builds it again with the
    // statistics' second build, 802.
    EXPECT_EQ(seen, (std::vector<std::string>{"loading", "en quiz 8 with 801", "loading",
                                              "en quiz 8 with 802"}));
}

TEST_F(EntryFamilyTest, AwaitedEntryLivesAsLongAsItsAwaiterAndIsReleasedWithIt) {
    Subscription subscription = container.watch(quizProvider({8, "en"}), [](auto&) {});
    executor.runAll();
    EXPECT_EQ(container.read(statisticsProvider({8, "en"})).value(), 801)
        << "no one but the quiz observes the statistics, yet they stay";

    subscription.reset();
    executor.runAll();  // releases the quiz, which lets go of the statistics, released in turn
    // After the release, reading finds a new entry that has not built yet; running it gives id 8
    // its second build.
    EXPECT_TRUE(container.read(statisticsProvider({8, "en"})).isLoading());
    executor.runAll();
    EXPECT_EQ(statisticsBuilds[8], 2);
}

TEST_F(EntryFamilyTest, EntryAwaitingOnceKeepsItsValueWhenTheOtherChangesButKeepsItAlive) {
    std::vector<std::string> seen;
    const Subscription subscription =
        container.watch(settledQuizProvider({8, "en"}), [&](const AsyncValue<std::string>& state) {
            seen.push_back(state.hasData() ? state.value() : std::string(state.kindName()));
        });
    executor.runAll();

    container.invalidate(statisticsProvider({8, "en"}));
    executor.runAll();

    // The settled quiz keeps its first value and is built once, while the statistics it waited on
    // still rebuild to 802.
    EXPECT_EQ(seen, (std::vector<std::string>{"loading", "quiz 8 with 801"}));
    EXPECT_EQ(quizBuilds, 1);
    EXPECT_EQ(container.read(statisticsProvider({8, "en"})).value(), 802)
        << "built afresh because it is still observed, by the awaiting entry alone";
    EXPECT_EQ(statisticsBuilds[8], 2);
}

TEST_F(EntryFamilyTest, EntryAwaitingOnceTakesTheOthersErrorWhileWaiting) {
    statisticsFailures[8] = "Statistics file not found";
    const Subscription subscription = container.watch(settledQuizProvider({8, "en"}), [](auto&) {});
    executor.runAll();

    // The error reaches it while it still waits, although it would ignore later changes.
    EXPECT_EQ(container.read(settledQuizProvider({8, "en"})).errorMessage(),
              "Statistics file not found");
}

TEST_F(EntryFamilyTest, InvalidateWhereRebuildsEveryMatchingKeyAndNoOther) {
    const Subscription english = container.watch(statisticsProvider({8, "en"}), [](auto&) {});
    const Subscription german = container.watch(statisticsProvider({8, "de"}), [](auto&) {});
    const Subscription other = container.watch(statisticsProvider({9, "en"}), [](auto&) {});
    executor.runAll();

    container.invalidateWhere(statisticsProvider, [](const QuizKey& key) { return key.id == 8; });
    executor.runAll();

    // Both id 8 entries rebuild, two builds plus two; id 9 keeps its only build, 901.
    EXPECT_EQ(statisticsBuilds[8], 4) << "en and de built again";
    EXPECT_EQ(statisticsBuilds[9], 1);
    EXPECT_EQ(container.read(statisticsProvider({9, "en"})).value(), 901);
}

}  // namespace
}  // namespace trainer
