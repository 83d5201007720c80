#include "app/widgets/bottom_message.h"

#include <QEvent>
#include <QTimer>

namespace trainer {

BottomMessageQueue::BottomMessageQueue(QWidget* window)
    : QLabel(window), m_timer(new QTimer(this)) {
    setObjectName("bottomMessage");
    setWordWrap(true);
    setAlignment(Qt::AlignCenter);
    hide();
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &BottomMessageQueue::showNext);
    window->installEventFilter(this);
}

BottomMessageQueue* BottomMessageQueue::of(QWidget* window) {
    return window->findChild<BottomMessageQueue*>("bottomMessage", Qt::FindDirectChildrenOnly);
}

void BottomMessageQueue::setShowTimeForTesting(std::optional<std::chrono::milliseconds> time) {
    s_showTimeForTesting = time;
}

void BottomMessageQueue::show(QWidget* context, const QString& text,
                              std::chrono::milliseconds duration) {
    QWidget* window = context->window();
    BottomMessageQueue* queue = of(window);
    if (queue == nullptr) {
        queue = new BottomMessageQueue(window);
    }
    queue->enqueue({text, duration});
}

void BottomMessageQueue::hideCurrent(QWidget* context) {
    if (BottomMessageQueue* queue = of(context->window())) {
        queue->m_timer->stop();
        queue->showNext();
    }
}

void BottomMessageQueue::enqueue(Message message) {
    m_waiting.enqueue(std::move(message));
    if (!m_timer->isActive()) {
        showNext();
    }
}

void BottomMessageQueue::showNext() {
    if (m_waiting.isEmpty()) {
        m_currentShowTime = std::chrono::milliseconds(0);
        hide();
        return;
    }
    const Message next = m_waiting.dequeue();
    m_currentShowTime = next.duration;
    setText(next.text);
    place();
    QLabel::show();
    raise();
    m_timer->start(s_showTimeForTesting.value_or(next.duration));
}

void BottomMessageQueue::place() {
    QWidget* window = parentWidget();
    const int width = qMin(window->width() - 32, 560);
    setFixedWidth(width);
    adjustSize();
    move((window->width() - width) / 2, window->height() - height() - 24);
}

bool BottomMessageQueue::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize && isVisible()) {
        place();
    }
    return QLabel::eventFilter(watched, event);
}

}  // namespace trainer
