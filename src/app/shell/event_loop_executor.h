#pragma once

// Runs the state container's deferred work on the Qt event loop of the thread that made it.
// Work still queued when the executor goes is dropped.

#include <QObject>

#include "state/executor.h"

namespace trainer {

class EventLoopExecutor : public Executor {
public:
    void post(std::function<void()> task) override;

private:
    QObject m_context;
};

}  // namespace trainer
