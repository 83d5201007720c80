#include "app/widgets/push_button.h"

#include <QKeyEvent>
#include <QPainter>

#include "app/widgets/press_keys.h"

namespace trainer {
namespace {

constexpr qreal kFocusRingWidth = 2;
constexpr qreal kFocusRingRadius = 4;

}  // namespace

PushButton::PushButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {}

void PushButton::keyPressEvent(QKeyEvent* event) {
    if (!clickOnEnter(*this, *event)) {
        QPushButton::keyPressEvent(event);
    }
}

// A flat button has no edge of its own to show the focus on, and the platform style's faint mark
// is lost on the dark theme's grounds: the focused one is ringed in the primary colour, which
// stands 3:1 from the grounds of both themes.
void PushButton::paintEvent(QPaintEvent* event) {
    QPushButton::paintEvent(event);
    if (!isFlat() || !hasFocus()) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(palette().color(QPalette::Highlight), kFocusRingWidth));
    painter.setBrush(Qt::NoBrush);
    const qreal inset = kFocusRingWidth / 2;
    painter.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), kFocusRingRadius,
                            kFocusRingRadius);
}

}  // namespace trainer
