/*
 * Draws a rotating three-quarter arc in the palette's highlight colour, turned by a timer that
 * runs only while the spinner is shown.
 */
#include "app/widgets/progress_spinner.h"

#include <QPainter>
#include <QTimer>

namespace trainer {

ProgressSpinner::ProgressSpinner(int diameter, int strokeWidth, QWidget* parent)
    : QWidget(parent), m_strokeWidth(strokeWidth), m_timer(new QTimer(this)) {
    setObjectName("progressSpinner");
    setFixedSize(diameter, diameter);
    m_timer->setInterval(16);
    connect(m_timer, &QTimer::timeout, this, [this] {
        // 6 degrees every 16 ms tick makes one turn in 60 ticks, 960 ms.
        m_angle = (m_angle + 6) % 360;
        update();
    });
}

void ProgressSpinner::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(palette().color(QPalette::Highlight), m_strokeWidth);
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    // Inset by half the stroke plus one pixel, so the round caps stay inside the widget.
    const qreal inset = m_strokeWidth / 2.0 + 1;
    const QRectF circle = QRectF(rect()).adjusted(inset, inset, -inset, -inset);
    // Qt takes arc angles in sixteenths of a degree; a negative start makes the arc turn
    // clockwise.
    painter.drawArc(circle, -m_angle * 16, 270 * 16);
}

// The timer runs only while the spinner can be seen.
void ProgressSpinner::showEvent(QShowEvent*) {
    m_timer->start();
}
void ProgressSpinner::hideEvent(QHideEvent*) {
    m_timer->stop();
}

}  // namespace trainer
