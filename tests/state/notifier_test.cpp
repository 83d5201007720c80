/*
 * Tests keyed notifiers held by a StateContainer, using a counter family keyed by its step that
 * builds from the file-scope storedCount. Each test watches an entry and calls executor.runAll()
 * so the build runs, since the entry stays loading until then. It then drives the notifier and
 * checks the states the watcher saw, the store, and how many notifiers were constructed. The
 * fixture resets both globals, because they outlive each test.
 */
#include "state/notifier.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "state/state_container.h"

namespace trainer {
namespace {

// Incremented by every CounterNotifier constructor, so tests can tell whether a key got a fresh
// notifier or kept its old one.
int notifiersMade = 0;
int storedCount = 0;  // what the counters' "store" holds

// A keyed counter: builds from its store, shows each change at once, then stores it.
class CounterNotifier : public Notifier<int> {
public:
    explicit CounterNotifier(int step) : m_step(step) { ++notifiersMade; }

    // A negative store makes the build throw; the test expects the entry to hold this message as
    // its error, and runAll not to throw.
    int build(Ref&) override {
        if (storedCount < 0) {
            throw std::runtime_error("Store unreadable");
        }
        return storedCount;
    }

    void increment() {
        // Before the build has produced data there is nothing to add to, so the call does nothing.
        if (!state().hasData()) {
            return;
        }
        // The new state is published before the store is written, so watchers see the new value
        // while the store still holds the old one. With step 5: 0 becomes 5 while the store is 0,
        // then 10 while the store is 5.
        setData(state().value() + m_step);
        storedCount = state().value();
    }

    // Drops its own entry in the middle of an operation, then goes on.
    void resetItselfAndIncrement(StateContainer& container);

private:
    int m_step;
};

// The factory receives the key as the step. For key 0 it throws, so no notifier exists and
// container.notifier returns nullptr for that key.
const NotifierProvider<CounterNotifier, int> counterProvider{
    "counterProvider", [](Ref&, const int& step) {
        if (step == 0) {
            throw std::invalid_argument("A step of 0 counts nothing");
        }
        return std::make_unique<CounterNotifier>(step);
    }};

void CounterNotifier::resetItselfAndIncrement(StateContainer& container) {
    // Drops the entry under this notifier's own key in the middle of the call. The test then
    // expects the rebuilt entry to read 0, so the late setData must not reach it.
    container.invalidate(counterProvider(m_step));
    setData(1000);  // this notifier was let go: ignored
}

class NotifierTest : public ::testing::Test {
protected:
    // The counters are file-scope, so they are reset here to keep one test's counts out of the
    // next.
    NotifierTest() {
        notifiersMade = 0;
        storedCount = 0;
    }

    ManualExecutor executor;
    StateContainer container{executor};
};

TEST_F(NotifierTest, OperationShowsTheNewStateBeforeItStoresIt) {
    std::vector<std::pair<int, int>> seen;  // (state, store) at each change
    const Subscription subscription =
        container.watch(counterProvider(5), [&](const AsyncValue<int>& state) {
            if (state.hasData()) {
                seen.emplace_back(state.value(), storedCount);
            }
        });
    executor.runAll();

    container.notifier(counterProvider(5))->increment();
    container.notifier(counterProvider(5))->increment();

    // Three changes: the first build shows 0 with the store at 0, the first increment shows 5 with
    // the store still 0, and the second shows 10 with the store at 5.
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{0, 0}, {5, 0}, {10, 5}}));
    EXPECT_EQ(storedCount, 10);
}

TEST_F(NotifierTest, KeyedFamilyHoldsOneNotifierPerKey) {
    const Subscription one = container.watch(counterProvider(1), [](auto&) {});
    const Subscription two = container.watch(counterProvider(2), [](auto&) {});
    executor.runAll();

    container.notifier(counterProvider(2))->increment();

    // One notifier per key. Incrementing key 2 gives 0 + 2 = 2, and key 1 keeps its built 0
    // although both share storedCount.
    EXPECT_EQ(notifiersMade, 2);
    EXPECT_EQ(container.read(counterProvider(1)).value(), 0);
    EXPECT_EQ(container.read(counterProvider(2)).value(), 2);
}

TEST_F(NotifierTest, ThrowingBuildOrFactoryGivesTheErrorState) {
    // A store of -1 makes key 1 fail in build(), while key 0 fails earlier, in the factory.
    storedCount = -1;
    const Subscription failingBuild = container.watch(counterProvider(1), [](auto&) {});
    const Subscription failingFactory = container.watch(counterProvider(0), [](auto&) {});
    EXPECT_NO_THROW(executor.runAll());

    EXPECT_EQ(container.read(counterProvider(1)).errorMessage(), "Store unreadable");
    EXPECT_EQ(container.read(counterProvider(0)).errorMessage(), "A step of 0 counts nothing");
    EXPECT_EQ(container.notifier(counterProvider(0)), nullptr);
}

TEST_F(NotifierTest, InvalidationMakesAFreshNotifierThatBuildsFromTheStore) {
    std::vector<std::string> seen;
    const Subscription subscription =
        container.watch(counterProvider(3), [&](const AsyncValue<int>& state) {
            seen.push_back(state.hasData() ? std::to_string(state.value()) : "loading");
        });
    executor.runAll();
    CounterNotifier* first = container.notifier(counterProvider(3));
    first->increment();

    container.invalidate(counterProvider(3));
    executor.runAll();

    EXPECT_NE(container.notifier(counterProvider(3)), first);
    EXPECT_EQ(notifiersMade, 2);
    // Expected sequence: loading, the build's 0, the increment to 3 (which also stores 3), loading
    // again after invalidate, then the fresh notifier builds 3 from the store.
    EXPECT_EQ(seen, (std::vector<std::string>{"loading", "0", "3", "loading", "3"}));
}

TEST_F(NotifierTest, NotifierLetGoDuringItsOwnOperationFinishesHarmlessly) {
    const Subscription subscription = container.watch(counterProvider(4), [](auto&) {});
    executor.runAll();

    // The notifier invalidates its own entry and keeps working afterwards. The following runAll
    // lets the replacement build from the store, which is still 0.
    container.notifier(counterProvider(4))->resetItselfAndIncrement(container);
    executor.runAll();

    EXPECT_EQ(container.read(counterProvider(4)).value(), 0);
}

}  // namespace
}  // namespace trainer
