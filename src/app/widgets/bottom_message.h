#pragma once

// Short messages at the bottom of the window, one at a time, queued in order, each shown for
// its own time. A message stands clear of the controls and texts of the page it is shown over, and
// of a dialog open over it, and moves when they change under it. A screen reader speaks each one
// as it shows.

#include <QLabel>
#include <QQueue>
#include <QString>
#include <chrono>
#include <optional>

class QTimer;

namespace trainer {

class BottomMessageQueue : public QLabel {
    Q_OBJECT
public:
    static constexpr int kShowMilliseconds = 3000;

    // Shows the text in the window of the context widget, after the messages already waiting.
    static void show(
        QWidget* context, const QString& text,
        std::chrono::milliseconds duration = std::chrono::milliseconds(kShowMilliseconds));
    // Hides the message shown now in the context widget's window; the next waiting one follows.
    static void hideCurrent(QWidget* context);
    // The queue of a window, or none when nothing was shown there yet.
    static BottomMessageQueue* of(QWidget* window);
    // Every message from now on is shown this long instead of its own time (none: its own). A
    // test holds its messages so that a slow machine cannot hide one before the test reads it.
    static void setShowTimeForTesting(std::optional<std::chrono::milliseconds> time);

    QString currentText() const { return isVisible() ? text() : QString(); }
    // The own time of the message shown now, whatever time tests set.
    std::chrono::milliseconds currentShowTime() const { return m_currentShowTime; }
    int waiting() const { return m_waiting.size(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Message {
        QString text;
        std::chrono::milliseconds duration;
    };

    explicit BottomMessageQueue(QWidget* window);
    void enqueue(Message message);
    void showNext();
    void place();

    static inline std::optional<std::chrono::milliseconds> s_showTimeForTesting;

    QQueue<Message> m_waiting;
    QTimer* m_timer;
    QTimer* m_placeAgain;
    std::chrono::milliseconds m_currentShowTime{0};
};

}  // namespace trainer
