#pragma once

// Where deferred work runs. The app posts to the Qt event loop; tests run the queue by hand.

#include <cstddef>
#include <deque>
#include <functional>

namespace trainer {

class Executor {
public:
    virtual ~Executor() = default;
    virtual void post(std::function<void()> task) = 0;
};

// Holds posted work until a test runs it.
class ManualExecutor : public Executor {
public:
    void post(std::function<void()> task) override { m_tasks.push_back(std::move(task)); }

    // Runs queued work, including work posted while running, until none is left.
    std::size_t runAll() {
        std::size_t ran = 0;
        while (runOne()) {
            ++ran;
        }
        return ran;
    }

    // Runs the oldest queued task only; false when there was none.
    bool runOne() {
        if (m_tasks.empty()) {
            return false;
        }
        auto task = std::move(m_tasks.front());
        m_tasks.pop_front();
        task();
        return true;
    }

    bool empty() const { return m_tasks.empty(); }

private:
    std::deque<std::function<void()>> m_tasks;
};

}  // namespace trainer
