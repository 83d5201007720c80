/*
 * Tests StateContainer's entry lifecycle. Entries are built on first watch or read, with the build
 * deferred to the executor unless the provider is immediate. An entry that no one observes is
 * released at the next executor turn unless it is kept. Invalidation rebuilds an entry, thrown
 * builders and listeners become error states and log lines, and provided values replace the
 * builder. The global Source counts builder calls and sets the value they return, and the fixture
 * resets it before every test.
 */
#include "state/state_container.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "tests/support/log_capture.h"

namespace trainer {
namespace {

// What the builders below read; tests change it between builds.
struct Source {
    // The value every counting builder returns; tests change it to tell a fresh build from a kept
    // value.
    int value = 1;
    // Incremented by each call of countedProvider's or keptProvider's builder.
    int builds = 0;
};
// Shared by all providers and all tests, so every test must reset it first; the fixture does this,
// and the plain TEST below does it itself.
Source source;

const Provider<int> countedProvider{"countedProvider", [](Ref&) {
                                        ++source.builds;
                                        return source.value;
                                    }};

// Same builder as countedProvider, but with kept set, so its entry is not released when
// unobserved.
const Provider<int> keptProvider{"keptProvider",
                                 [](Ref&) {
                                     ++source.builds;
                                     return source.value;
                                 },
                                 {.kept = true}};

const Provider<int> failingProvider{
    "failingProvider", [](Ref&) -> int { throw std::runtime_error("Statistics file not found"); }};

// Marked immediate, so the value is built at the first read instead of waiting for the executor.
const Provider<int> immediateProvider{
    "immediateProvider", [](Ref&) { return 42; }, {.immediate = true}};

// Records every state a watcher is told, as "loading", "error: ..." or the value.
class Recorder {
public:
    void operator()(const AsyncValue<int>& state) {
        // Data is checked before error; a state with neither is recorded as "loading".
        m_seen->push_back(state.hasData()    ? std::to_string(state.value())
                          : state.hasError() ? "error: " + state.errorMessage()
                                             : "loading");
    }
    const std::vector<std::string>& seen() const { return *m_seen; }

private:
    // A shared pointer, so that a copy of the Recorder given to watch and the test's own object
    // append to one list.
    std::shared_ptr<std::vector<std::string>> m_seen = std::make_shared<std::vector<std::string>>();
};

class StateContainerTest : public ::testing::Test {
protected:
    StateContainerTest() { source = {}; }

    ManualExecutor executor;
    StateContainer container{executor};
};

TEST_F(StateContainerTest, BuildsAnEntryOnlyOnFirstUseAndDefersTheBuild) {
    // Running the executor before any watch shows that nothing is built ahead of use.
    executor.runAll();
    EXPECT_EQ(source.builds, 0);

    Recorder recorder;
    const Subscription subscription = container.watch(countedProvider, recorder);
    EXPECT_TRUE(container.read(countedProvider).isLoading());
    // The watch has created the entry but not built it.
    EXPECT_EQ(source.builds, 0);

    executor.runAll();
    EXPECT_EQ(container.read(countedProvider).value(), 1);
    EXPECT_EQ(source.builds, 1);
    EXPECT_EQ(recorder.seen(), (std::vector<std::string>{"loading", "1"}));
}

TEST_F(StateContainerTest, ReleasesAnEntryAtTheNextTurnOnceNoOneObservesIt) {
    Recorder recorder;
    Subscription subscription = container.watch(countedProvider, recorder);
    executor.runAll();

    // Ending the only subscription lets the next turn release the entry, and changing the value
    // shows whether a later build is fresh.
    subscription.reset();
    source.value = 2;
    executor.runAll();

    Recorder later;
    const Subscription next = container.watch(countedProvider, later);
    executor.runAll();
    EXPECT_EQ(later.seen(), (std::vector<std::string>{"loading", "2"})) << "a fresh entry";
    // Two builds: the first entry's, and the fresh entry's after the release.
    EXPECT_EQ(source.builds, 2);
    EXPECT_EQ(recorder.seen(), (std::vector<std::string>{"loading", "1"}))
        << "an ended subscription hears nothing more";
}

TEST_F(StateContainerTest, KeepsAnEntryHandedToANewObserverWithinOneTurn) {
    Recorder first;
    auto subscription = std::make_unique<Subscription>(container.watch(countedProvider, first));
    executor.runAll();

    Recorder second;
    // The second watch starts before the first ends in the same turn, so the entry still has an
    // observer when the turn comes.
    const Subscription next = container.watch(countedProvider, second);
    subscription.reset();
    executor.runAll();

    EXPECT_EQ(source.builds, 1);
    // The second watcher joins an entry that already has data, so it never hears "loading".
    EXPECT_EQ(second.seen(), (std::vector<std::string>{"1"}));
}

TEST_F(StateContainerTest, MovedSubscriptionKeepsObservingUntilItsNewOwnerEnds) {
    Recorder recorder;
    Subscription original = container.watch(countedProvider, recorder);
    Subscription moved = std::move(original);
    // Resetting a moved-from subscription must not end the observation that was moved out of it.
    original.reset();
    executor.runAll();
    EXPECT_EQ(container.read(countedProvider).value(), 1);

    // Assigning an empty subscription ends the moved one, so the next turn releases the entry.
    moved = Subscription();
    executor.runAll();
    // Reading after the release finds no value and reports loading.
    EXPECT_TRUE(container.read(countedProvider).isLoading());
}

TEST_F(StateContainerTest, KeptEntrySurvivesWithoutObservers) {
    {
        const Subscription subscription = container.watch(keptProvider, Recorder());
        executor.runAll();
    }
    source.value = 2;
    // A kept entry stays through this turn, so its value stays 1 with no second build.
    executor.runAll();

    EXPECT_EQ(container.read(keptProvider).value(), 1);
    EXPECT_EQ(source.builds, 1);
}

TEST_F(StateContainerTest, InvalidatedEntryIsBuiltAfreshWhileObserved) {
    Recorder recorder;
    const Subscription subscription = container.watch(countedProvider, recorder);
    executor.runAll();

    source.value = 2;
    // Invalidation marks the entry loading at once and leaves the rebuild for the executor.
    container.invalidate(countedProvider);
    EXPECT_TRUE(container.read(countedProvider).isLoading());
    executor.runAll();

    EXPECT_EQ(recorder.seen(), (std::vector<std::string>{"loading", "1", "loading", "2"}));
    EXPECT_EQ(source.builds, 2);
}

TEST_F(StateContainerTest, InvalidatingAnUnobservedEntryDropsItsValue) {
    // A read without a watch creates the entry as well; kept keeps it alive while unobserved.
    EXPECT_TRUE(container.read(keptProvider).isLoading());
    executor.runAll();

    source.value = 2;
    container.invalidate(keptProvider);
    container.invalidate(countedProvider);  // never made: nothing to drop
    executor.runAll();

    // The kept value 1 was dropped, and 2 comes from a second build.
    EXPECT_EQ(container.read(keptProvider).value(), 2);
    // Only two builds, so invalidating the never-made countedProvider built nothing.
    EXPECT_EQ(source.builds, 2);
}

TEST_F(StateContainerTest, ThrowingBuilderGivesTheErrorStateAndALogLine) {
    testing::LogCapture log;
    Recorder recorder;
    const Subscription subscription = container.watch(failingProvider, recorder);

    // The builder's exception does not escape the executor; it becomes the entry's error state.
    EXPECT_NO_THROW(executor.runAll());

    EXPECT_EQ(recorder.seen(),
              (std::vector<std::string>{"loading", "error: Statistics file not found"}));
    // value() on an error state throws a runtime_error.
    EXPECT_THROW(container.read(failingProvider).value(), std::runtime_error);
    EXPECT_TRUE(log.contains("[Provider] failingProvider failed"));
}

TEST_F(StateContainerTest, ListenerThatThrowsIsLoggedAndOthersStillHear) {
    testing::LogCapture log;
    const Subscription throwing = container.watch(countedProvider, [](const AsyncValue<int>& s) {
        if (s.hasData()) {
            throw std::runtime_error("screen failed");
        }
    });
    Recorder recorder;
    // Registered after the throwing listener, so it must still hear the data even though that
    // listener threw first.
    const Subscription listening = container.watch(countedProvider, recorder);

    EXPECT_NO_THROW(executor.runAll());

    EXPECT_EQ(recorder.seen(), (std::vector<std::string>{"loading", "1"}));
    EXPECT_TRUE(log.contains("countedProvider"));
}

TEST_F(StateContainerTest, ImmediateEntryHasItsValueAtFirstRead) {
    EXPECT_EQ(container.read(immediateProvider).value(), 42);
}

TEST_F(StateContainerTest, ProvidedValueReplacesTheBuilderAndSurvivesInvalidation) {
    // provide replaces the builder, and a later invalidation keeps the provided 7 instead of
    // building 42.
    container.provide(immediateProvider, 7);
    container.invalidate(immediateProvider);
    executor.runAll();

    EXPECT_EQ(container.read(immediateProvider).value(), 7);
}

TEST(StateContainer, PendingWorkAndSubscriptionsOutliveTheContainerHarmlessly) {
    source = {};
    ManualExecutor executor;
    Subscription subscription;
    {
        StateContainer container(executor);
        // The container dies with a build pending and a subscription still open.
        subscription = container.watch(countedProvider, Recorder());
        container.invalidate(countedProvider);
    }
    EXPECT_NO_THROW(executor.runAll());
    subscription.reset();
    // The builder never ran, so the build that was left pending is dropped with the container.
    EXPECT_EQ(source.builds, 0);
}

}  // namespace
}  // namespace trainer
