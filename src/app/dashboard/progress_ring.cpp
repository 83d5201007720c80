/*
 * Paints a fixed-size percentage gauge: setShare turns a share into a whole percent and schedules
 * a repaint, and paintEvent draws the track circle, the filled arc and the localised percent text
 * from that stored value.
 */
#include "app/dashboard/progress_ring.h"

#include <QPainter>
#include <cmath>

#include "app/shell/percent_text.h"

namespace trainer {

ProgressRing::ProgressRing(QColor color, const Localisation& texts, QWidget* parent)
    : QWidget(parent), m_color(color), m_texts(texts) {
    setFixedSize(kSize, kSize);
}

QString ProgressRing::percentText() const {
    return trainer::percentText(m_percent, m_texts);
}

void ProgressRing::setShare(double share) {
    // NaN would pass through clamp unchanged, so it is mapped to 0 first; a share of 0.666 becomes
    // 66.6 and rounds to 67.
    const double bounded = std::isnan(share) ? 0.0 : std::clamp(share, 0.0, 1.0);
    m_percent = static_cast<int>(std::lround(bounded * 100.0));
    setAccessibleName(percentText());
    update();
}

void ProgressRing::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Inset by half the stroke on each side so the pen stays inside the widget: a 52 x 52 circle
    // in the 60 x 60 box.
    const QRectF ring =
        QRectF(rect()).adjusted(kStroke / 2.0, kStroke / 2.0, -kStroke / 2.0, -kStroke / 2.0);
    QColor track = m_color;
    track.setAlphaF(0.2f);
    painter.setPen(QPen(track, kStroke));
    painter.drawEllipse(ring);
    painter.setPen(QPen(m_color, kStroke, Qt::SolidLine, Qt::FlatCap));
    // Qt counts arcs in 1/16 degree, counter-clockwise from three o'clock: start at twelve and
    // run clockwise.
    painter.drawArc(ring, 90 * 16, -m_percent * 360 * 16 / 100);
    painter.setPen(palette().color(QPalette::WindowText));
    QFont font = painter.font();
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(rect(), Qt::AlignCenter, percentText());
}

}  // namespace trainer
