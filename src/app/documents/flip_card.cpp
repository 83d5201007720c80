/*
 * Draws a card that turns about its vertical axis between a front and a back text. One
 * QVariantAnimation runs the angle from 0 to pi; while it is stopped m_flipped alone gives the
 * resting side, while it runs the animation's current value does. flip and turnToFront both go
 * through run, which reverses a running turn from the time it has reached. paintEvent draws
 * whichever side faces the viewer through cardTurn, and clicks and keys only emit tapped, leaving
 * the owner to call flip.
 */
#include "app/documents/flip_card.h"

#include <QKeyEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "app/shell/app_theme.h"

namespace trainer {
namespace {

constexpr double kPerspective = 0.001;
constexpr double kCornerRadius = 12;
constexpr int kTextMargin = 24;

// The standard ease-in-out curve: slow start, slow end.
QEasingCurve easeInOut() {
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment({0.42, 0.0}, {0.58, 1.0}, {1.0, 1.0});
    return curve;
}

// A turn by the angle about the vertical axis through the centre, seen in perspective.
QTransform turnedAbout(const QPointF& centre, double angle) {
    // In Qt's row-vector form a point x about the centre maps to x cos a divided by 1 - x sin a
    // times kPerspective. At a = pi/4, x = 100 lands at 70.7 / 0.929, about 76.1, and x = -100 at
    // about -66.0, so the right edge looks nearer.
    const QTransform turn(std::cos(angle), 0, -std::sin(angle) * kPerspective, 0, 1, 0, 0, 0, 1);
    // QTransform products apply left to right: move the centre to the origin, turn, move back.
    return QTransform::fromTranslate(-centre.x(), -centre.y()) * turn *
           QTransform::fromTranslate(centre.x(), centre.y());
}

}  // namespace

QTransform cardTurn(const QRectF& box, double angle) {
    const QPointF centre = box.center();
    const QTransform turn = turnedAbout(centre, angle);
    const QRectF turned = turn.mapRect(box);
    // Each ratio compares a half-extent of the box with that of the turned outline, capped at 1 so
    // the card never grows. For a 200 by 100 box at pi/4 the right edge's height becomes 50 /
    // 0.929, about 53.8, so fit is about 0.929 and the turned card is scaled back inside the box.
    const double fit = std::min({1.0, (centre.x() - box.left()) / (centre.x() - turned.left()),
                                 (box.right() - centre.x()) / (turned.right() - centre.x()),
                                 (centre.y() - box.top()) / (centre.y() - turned.top()),
                                 (box.bottom() - centre.y()) / (turned.bottom() - centre.y())});
    return turn * QTransform::fromTranslate(-centre.x(), -centre.y()) *
           QTransform::fromScale(fit, fit) * QTransform::fromTranslate(centre.x(), centre.y());
}

FlipCard::FlipCard(QWidget* parent) : QWidget(parent), m_animation(new QVariantAnimation(this)) {
    setObjectName("flipCard");
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_animation->setStartValue(0.0);
    m_animation->setEndValue(std::numbers::pi);
    m_animation->setDuration(kFlipMilliseconds);
    m_animation->setEasingCurve(easeInOut());
    connect(m_animation, &QVariantAnimation::valueChanged, this, [this] {
        updateAccessibleName();
        update();
    });
    connect(m_animation, &QVariantAnimation::finished, this, [this] {
        // A forward run ends on the back, a backward run on the front.
        m_flipped = m_animation->direction() == QAbstractAnimation::Forward;
        updateAccessibleName();
        update();
    });
}

void FlipCard::setCard(const QString& front, const QString& back) {
    m_front = front;
    m_back = back;
    updateAccessibleName();
    update();
}

double FlipCard::angle() const {
    return m_animation->state() == QAbstractAnimation::Stopped
               ? (m_flipped ? std::numbers::pi : 0.0)
               : m_animation->currentValue().toDouble();
}

bool FlipCard::showsBack() const {
    return angle() >= std::numbers::pi / 2;
}

QString FlipCard::shownText() const {
    return showsBack() ? m_back : m_front;
}

void FlipCard::flip() {
    // Only a card resting on its front turns forward. During a forward turn a tap reverses it;
    // during a backward turn run sees the same direction and does nothing.
    const bool restsOnFront = m_animation->state() == QAbstractAnimation::Stopped && !m_flipped;
    run(restsOnFront);
}

void FlipCard::turnToFront() {
    // Acts only when the last finished turn ended on the back.
    if (m_flipped) {
        run(false);
    }
}

// A turn that reverses midway continues from where the card stands.
void FlipCard::run(bool forward) {
    const auto direction = forward ? QAbstractAnimation::Forward : QAbstractAnimation::Backward;
    const bool running = m_animation->state() == QAbstractAnimation::Running;
    if (running && m_animation->direction() == direction) {
        return;
    }
    // When reversing, the elapsed time is kept so the angle continues from where the card stands;
    // from rest, a forward turn starts at 0 and a backward one at the full duration.
    const int at = running ? m_animation->currentTime() : (forward ? 0 : kFlipMilliseconds);
    m_animation->stop();
    m_animation->setDirection(direction);
    m_animation->start();
    // start() resets the current time for the new direction, so the kept time has to be applied
    // after it.
    m_animation->setCurrentTime(at);
}

void FlipCard::paintEvent(QPaintEvent*) {
    const double shown = angle();
    const bool back = shown >= std::numbers::pi / 2;
    // The back half is drawn as a turn between -pi/2 and 0, so its text is not mirrored: at 3pi/4
    // the card is drawn turned by -pi/4.
    const double turn = back ? shown - std::numbers::pi : shown;
    // Within a thousandth of edge-on the card would be a sliver, so nothing is painted.
    if (std::abs(std::cos(turn)) < 1e-3) {
        return;  // edge-on: nothing to see
    }
    const ThemeData& theme = AppTheme::current();
    const QColor container =
        AppTheme::blend(theme.colors.surface, theme.colors.primary, theme.isDark ? 0.45 : 0.22);
    const QColor onContainer = theme.isDark ? QColor(Qt::white) : theme.colors.primary.darker(220);
    QColor faded = container;
    faded.setAlphaF(0.8f);

    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    const QRectF box = QRectF(rect()).adjusted(2, 2, -2, -2);
    painter.setTransform(cardTurn(box, turn));
    QLinearGradient gradient(box.topLeft(), box.bottomRight());
    gradient.setColorAt(0, container);
    gradient.setColorAt(1, faded);
    QPainterPath outline;
    outline.addRoundedRect(box, kCornerRadius, kCornerRadius);
    painter.fillPath(outline, gradient);
    if (hasFocus()) {
        painter.setPen(QPen(theme.colors.primary, 2));
        painter.drawPath(outline);
    }
    QFont large = font();
    large.setPixelSize(22);
    painter.setFont(large);
    painter.setPen(onContainer);
    painter.drawText(box.adjusted(kTextMargin, kTextMargin, -kTextMargin, -kTextMargin),
                     Qt::AlignCenter | Qt::TextWordWrap, back ? m_back : m_front);
}

void FlipCard::mouseReleaseEvent(QMouseEvent* event) {
    // Only a left-button release inside the card counts, so dragging off the card before letting
    // go does not tap it.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        emit tapped();
    }
}

void FlipCard::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return ||
        event->key() == Qt::Key_Enter) {
        emit tapped();
        return;
    }
    QWidget::keyPressEvent(event);
}

QSize FlipCard::sizeHint() const {
    return {320, 220};
}

void FlipCard::updateAccessibleName() {
    // Called on every animation step, so the name switches to the back text once the turn passes
    // its midpoint.
    setAccessibleName(shownText());
}

}  // namespace trainer
