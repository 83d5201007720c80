/*
 * Gives a widget a child object whose event filter turns palette changes into one deferred call of
 * the repaint. Being the widget's child, it is deleted with the widget.
 */
#include "app/widgets/theme_follower.h"

#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>

namespace trainer {
namespace {

class ThemeFollower : public QObject {
public:
    ThemeFollower(QWidget* widget, std::function<void()> repaint)
        : QObject(widget), m_repaint(std::move(repaint)) {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::PaletteChange && !m_pending) {
            // m_pending folds a burst of palette changes into one repaint; with this object as the
            // timer's context, the call is dropped if it is deleted first.
            m_pending = true;
            QTimer::singleShot(0, this, [this] {
                m_pending = false;
                m_repaint();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> m_repaint;
    bool m_pending = false;
};

}  // namespace

void repaintOnThemeChange(QWidget* widget, std::function<void()> repaint) {
    new ThemeFollower(widget, std::move(repaint));
}

}  // namespace trainer
