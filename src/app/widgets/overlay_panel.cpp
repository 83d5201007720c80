/*
 * A child covering the whole page that dims it and holds a side panel. showPanel remembers the
 * focused control outside the overlay, places and raises the overlay, and takes the focus. The
 * page's resize events are filtered so the overlay keeps covering the page while visible. However
 * it is hidden, the focus goes back to the remembered opener if the focus was in the overlay and
 * the opener is still visible and enabled.
 */
#include "app/widgets/overlay_panel.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

namespace trainer {

OverlayPanel::OverlayPanel(QWidget* page, Side side, int width)
    : QWidget(page), m_side(side), m_width(width), m_panel(new QWidget(this)) {
    m_panel->setAttribute(Qt::WA_StyledBackground);
    m_panel->setAutoFillBackground(true);
    page->installEventFilter(this);
    hide();
}

void OverlayPanel::close() {
    hide();
}

void OverlayPanel::showPanel() {
    QWidget* focused = window()->focusWidget();
    // Focus already inside the overlay is not remembered; the QPointer becomes null if the opener
    // is deleted.
    m_opener = focused != nullptr && !isAncestorOf(focused) ? focused : nullptr;
    place();
    show();
    raise();
    setFocus();
}

void OverlayPanel::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    const QWidget* focused = window()->focusWidget();
    // A null focus widget is treated as if the focus had been in the overlay.
    const bool focusWasHere = focused == nullptr || focused == this || isAncestorOf(focused);
    if (focusWasHere && m_opener && m_opener->isVisible() && m_opener->isEnabled()) {
        m_opener->setFocus(Qt::OtherFocusReason);
    }
}

void OverlayPanel::place() {
    setGeometry(parentWidget()->rect());
    // A page narrower than the panel width shrinks the panel to fit, e.g. width 320 on a 280-wide
    // page gives 280, placed at x 0 on either side.
    const int width = std::min(m_width, this->width());
    m_panel->setGeometry(m_side == Side::left ? 0 : this->width() - width, 0, width, height());
}

bool OverlayPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize && isVisible()) {
        place();
    }
    return QWidget::eventFilter(watched, event);
}

void OverlayPanel::mousePressEvent(QMouseEvent* event) {
    // Presses that reach the overlay from inside the panel's area are ignored; only presses on the
    // dimmed area close it.
    if (!m_panel->geometry().contains(event->position().toPoint())) {
        close();
    }
}

// Escape is the panel's while it has the focus, before any shortcut of the page behind it.
bool OverlayPanel::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

void OverlayPanel::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

// The page behind the panel is dimmed.
void OverlayPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0, 0, 0, 90));
}

}  // namespace trainer
