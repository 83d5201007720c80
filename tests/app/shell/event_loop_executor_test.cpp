/*
 * Checks that work posted to an EventLoopExecutor waits until Qt's event loop is pumped and then
 * runs in posting order. It also checks that work still queued when the executor is destroyed
 * never runs, and that a StateContainer built on the executor reports a provider's loading state
 * before its value.
 */
#include "app/shell/event_loop_executor.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <memory>
#include <vector>

#include "state/state_container.h"

namespace trainer {
namespace {

const Provider<int> answerProvider{"answerProvider", [](Ref&) { return 42; }};

TEST(EventLoopExecutor, RunsPostedWorkOnTheEventLoopInOrder) {
    EventLoopExecutor executor;
    std::vector<int> ran;
    executor.post([&] { ran.push_back(1); });
    executor.post([&] { ran.push_back(2); });
    EXPECT_TRUE(ran.empty());

    QCoreApplication::processEvents();

    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
}

TEST(EventLoopExecutor, DropsWorkStillQueuedWhenItGoes) {
    bool ran = false;
    {
        EventLoopExecutor executor;
        executor.post([&] { ran = true; });
    }
    QCoreApplication::processEvents();

    EXPECT_FALSE(ran);
}

TEST(EventLoopExecutor, ContainerEntriesLoadOnTheEventLoop) {
    EventLoopExecutor executor;
    StateContainer container(executor);
    std::vector<bool> loaded;
    const Subscription subscription = container.watch(
        answerProvider, [&](const AsyncValue<int>& s) { loaded.push_back(s.hasData()); });

    QCoreApplication::processEvents();

    // The watcher first sees the entry without data, and then with 42 once the posted load has
    // run.
    EXPECT_EQ(loaded, (std::vector<bool>{false, true}));
    EXPECT_EQ(container.read(answerProvider).value(), 42);
}

}  // namespace
}  // namespace trainer
