#include "first_paint.h"

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <chrono>

#include "process_memory.h"
#include "screen_surroundings.h"

namespace trainer::bench {
namespace {

// Notes the first paint event of a widget in the window that arrives while the content is shown.
class PaintWatch : public QObject {
public:
    PaintWatch(QWidget& window, const std::function<bool()>& shown)
        : m_window(window), m_shown(shown) {
        qApp->installEventFilter(this);
    }
    ~PaintWatch() override { qApp->removeEventFilter(this); }

    bool painted() const { return m_painted; }

    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (!m_painted && event->type() == QEvent::Paint && receiver->isWidgetType() &&
            static_cast<QWidget*>(receiver)->window() == &m_window && m_shown()) {
            m_painted = true;
        }
        return false;
    }

private:
    QWidget& m_window;
    const std::function<bool()>& m_shown;
    bool m_painted = false;
};

}  // namespace

PaintFigures measureFirstPaint(ScreenSurroundings& surroundings, const std::function<void()>& step,
                               const std::function<bool()>& shown) {
    QApplication::processEvents();
    resetPeakResident();
    const std::size_t before = residentBytes();
    PaintWatch watch(surroundings.window(), shown);
    const auto start = std::chrono::steady_clock::now();
    step();
    // The paint event arrives before the widgets paint; the loop returns once they have.
    PaintFigures figures;
    figures.painted = surroundings.runUntil([&] { return watch.painted(); });
    figures.milliseconds =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    const std::size_t peak = peakResidentBytes();
    figures.addedBytes = peak > before ? peak - before : 0;
    return figures;
}

}  // namespace trainer::bench
