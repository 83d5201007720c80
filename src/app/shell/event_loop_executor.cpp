/*
 * Queues each posted task on the event loop of the thread that owns the executor's context object.
 */
#include "app/shell/event_loop_executor.h"

#include <QMetaObject>

namespace trainer {

void EventLoopExecutor::post(std::function<void()> task) {
    QMetaObject::invokeMethod(&m_context, std::move(task), Qt::QueuedConnection);
}

}  // namespace trainer
