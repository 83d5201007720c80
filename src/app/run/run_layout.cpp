#include "run/run_layout.h"

#include <QEvent>
#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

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

QFrame* divider() {
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setStyleSheet("color: rgba(128, 128, 128, 80);");
    return line;
}

QWidget* scrollingArea(QWidget* content) {
    auto* scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(content);
    return scroll;
}

QWidget* bottomPanel(QWidget* button) {
    auto* panel = new QWidget;
    panel->setObjectName("bottomPanel");
    panel->setAttribute(Qt::WA_StyledBackground);
    panel->setStyleSheet("QWidget#bottomPanel { background: palette(window); }");
    auto* shadow = new QGraphicsDropShadowEffect(panel);
    shadow->setBlurRadius(8);
    shadow->setOffset(0, -2);
    shadow->setColor(QColor(0, 0, 0, 40));
    panel->setGraphicsEffect(shadow);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(16, 12, 16, 16);
    layout->addWidget(button);
    return panel;
}

}  // namespace trainer

namespace trainer {

void repaintOnThemeChange(QWidget* widget, std::function<void()> repaint) {
    new ThemeFollower(widget, std::move(repaint));
}

}  // namespace trainer
