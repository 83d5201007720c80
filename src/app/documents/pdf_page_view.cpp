/*
 * Makes QPdfView show one page at a time. The wheel and the keys go through step, which scrolls a
 * zoomed page by one scroll-bar page step and turns to the neighbouring page only when the scroll
 * bar is already at its end that way. turnTo jumps with the page navigator at the current zoom
 * factor and then scrolls back to the top of the page. Ctrl with the wheel goes to zoomBy instead.
 * Wheel movement of less than one notch is kept in m_wheelRest between events.
 */
#include "app/documents/pdf_page_view.h"

#include <QKeyEvent>
#include <QPdfDocument>
#include <QPdfPageNavigator>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace trainer {
namespace {

// One notch of an ordinary mouse wheel in angleDelta units, which are eighths of a degree (120 is
// 15 degrees).
constexpr int kWheelNotch = 120;

}  // namespace

PdfPageView::PdfPageView(QWidget* parent) : QPdfView(parent) {
    setObjectName("pdfView");
    setPageMode(QPdfView::PageMode::SinglePage);
    setZoomMode(QPdfView::ZoomMode::FitInView);
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::StrongFocus);
    setStyleSheet("background: transparent;");
}

int PdfPageView::currentPage() const {
    return pageNavigator()->currentPage();
}

void PdfPageView::turnTo(int page) {
    if (document() == nullptr || page < 0 || page >= document()->pageCount()) {
        return;
    }
    if (page != currentPage()) {
        // The jump is skipped for the page already shown, but the scroll reset below still runs,
        // so turning to the current page returns to its top.
        pageNavigator()->jump(page, {}, zoomFactor());
    }
    verticalScrollBar()->setValue(0);
}

void PdfPageView::wheelEvent(QWheelEvent* event) {
    event->accept();
    m_wheelRest += event->angleDelta().y();
    // Integer division truncates towards zero and the remainder keeps its sign: a rest of 0 plus
    // 200 gives 1 notch and a rest of 80, and a following 50 gives 130, so 1 notch and a rest of
    // 10.
    const int notches = m_wheelRest / kWheelNotch;
    m_wheelRest -= notches * kWheelNotch;
    if (notches == 0) {
        return;
    }
    if (event->modifiers() & Qt::ControlModifier) {
        zoomBy(notches);
        return;
    }
    for (int i = 0; i < std::abs(notches); ++i) {
        // A positive y delta (wheel turned away) goes up, so each notch is one step of -1; three
        // notches can turn up to three pages.
        step(notches > 0 ? -1 : 1);
    }
}

void PdfPageView::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_PageDown:
        case Qt::Key_Down:
        case Qt::Key_Space:
            step(1);
            break;
        case Qt::Key_PageUp:
        case Qt::Key_Up:
            step(-1);
            break;
        case Qt::Key_Home:
            turnTo(0);
            break;
        case Qt::Key_End:
            // With no pages this asks for page -1, which turnTo rejects.
            turnTo(document() ? document()->pageCount() - 1 : 0);
            break;
        default:
            QPdfView::keyPressEvent(event);
            return;
    }
    event->accept();
}

void PdfPageView::zoomBy(int wheelSteps) {
    // Each notch multiplies by 1.1: from 1.0, two notches give 1.21 and three back give about
    // 0.75. The result is held between 0.25 and 8.
    const qreal factor = std::clamp(zoomFactor() * std::pow(1.1, wheelSteps), 0.25, 8.0);
    setZoomMode(QPdfView::ZoomMode::Custom);
    setZoomFactor(factor);
}

void PdfPageView::step(int direction) {
    QScrollBar* bar = verticalScrollBar();
    // An unzoomed, fitted page has a scroll range of 0, so both tests fail and the page turns at
    // once.
    const bool roomThatWay = direction > 0 ? bar->value() < bar->maximum() : bar->value() > 0;
    if (roomThatWay) {
        bar->setValue(bar->value() + direction * bar->pageStep());
        return;
    }
    const int target = currentPage() + direction;
    if (document() == nullptr || target < 0 || target >= document()->pageCount()) {
        return;
    }
    turnTo(target);
    // Up from the top of a page leads to the bottom of the page before.
    if (direction < 0) {
        // turnTo has just set the bar to 0, so this runs after it to land at the bottom instead.
        bar->setValue(bar->maximum());
    }
}

}  // namespace trainer
