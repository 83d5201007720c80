#pragma once

// A function that the whole process calls through, which a test may replace while it runs (a
// writer that fails as a full disk does, a folder sync that records its folders). Safe to read
// and replace from several threads.

#include <functional>
#include <mutex>
#include <utility>

namespace trainer {

template <typename Signature>
class ReplaceableFunction {
public:
    using Function = std::function<Signature>;

    explicit ReplaceableFunction(Function standard)
        : m_standard(standard), m_current(std::move(standard)) {}

    // A copy, so that a call runs outside the lock and a replacement meanwhile does not end it.
    Function current() const {
        const std::lock_guard lock(m_mutex);
        return m_current;
    }

    // Puts `function` in place, or the standard one when it is empty; returns the one before.
    Function replace(Function function) {
        const std::lock_guard lock(m_mutex);
        Function previous = std::move(m_current);
        m_current = function ? std::move(function) : m_standard;
        return previous;
    }

private:
    mutable std::mutex m_mutex;
    const Function m_standard;
    Function m_current;
};

}  // namespace trainer
