#include "app/widgets/bottom_message.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>

#include "app/shell/accessible_roles.h"
#include "app/widgets/clear_place.h"

namespace trainer {

BottomMessageQueue::BottomMessageQueue(QWidget* window)
    : QLabel(window), m_timer(new QTimer(this)), m_placeAgain(new QTimer(this)) {
    setObjectName("bottomMessage");
    // A screen reader speaks each message as it shows.
    readAsNotification(this);
    setWordWrap(true);
    setAlignment(Qt::AlignCenter);
    hide();
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &BottomMessageQueue::showNext);
    // Once the layouts have settled after a change under the message, and once for many changes.
    m_placeAgain->setSingleShot(true);
    m_placeAgain->setInterval(0);
    connect(m_placeAgain, &QTimer::timeout, this, [this] {
        if (isVisible()) {
            place();
        }
    });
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
        qApp->removeEventFilter(this);
        return;
    }
    const Message next = m_waiting.dequeue();
    m_currentShowTime = next.duration;
    // Shown anew, so that the reader hears a message that follows another at once.
    QLabel::hide();
    setText(next.text);
    place();
    QLabel::show();
    raise();
    // Whatever changes under the message while it is shown may move it: a new page, a dialog.
    qApp->installEventFilter(this);
    m_timer->start(s_showTimeForTesting.value_or(next.duration));
}

// At the bottom of the window, unless a control or a text stands there: then where none does.
void BottomMessageQueue::place() {
    QWidget* window = parentWidget();
    const int width = qMin(window->width() - 32, 560);
    setFixedWidth(width);
    adjustSize();
    const int usualTop = window->height() - height() - 24;
    move((window->width() - width) / 2, clearTop(*window, *this, size(), usualTop));
}

bool BottomMessageQueue::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::Move:
        case QEvent::Resize:
            if (watched != this && watched->isWidgetType()) {
                m_placeAgain->start();
            }
            break;
        default:
            break;
    }
    return QLabel::eventFilter(watched, event);
}

}  // namespace trainer
