#include "app/shell/page_focus.h"

#include <QEvent>
#include <QWidget>

namespace trainer {
namespace {

bool canTakeFocus(const QWidget* control, const QWidget* page) {
    // Qt::StrongFocus passes the tab check, while Qt::ClickFocus alone does not; a null control is
    // rejected before anything else is asked of it.
    return control != nullptr && page->isAncestorOf(control) && control->isVisibleTo(page) &&
           control->isEnabled() && (control->focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
}

QWidget* firstControlOf(QWidget* page) {
    // Walks the window's focus chain from the page until it comes back to the page. Controls with
    // a focus proxy are skipped, because Qt hands their focus on to the proxy.
    for (QWidget* at = page->nextInFocusChain(); at != page; at = at->nextInFocusChain()) {
        if (canTakeFocus(at, page) && at->focusProxy() == nullptr) {
            return at;
        }
    }
    return nullptr;
}

// Gives the focus to a control once it shows, while the focus still stands where it was left for
// the time between; gone after the control's first show, and with the control.
class FocusOnShow : public QObject {
public:
    FocusOnShow(QWidget* control, QWidget* page, QWidget* stopGap)
        : QObject(control), m_page(page), m_stopGap(stopGap) {
        control->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            auto* control = static_cast<QWidget*>(watched);
            if (m_page && canTakeFocus(control, m_page) &&
                control->window()->focusWidget() == m_stopGap) {
                control->setFocus(Qt::OtherFocusReason);
            }
            // The filter removes itself after the first show, whether or not the focus moved.
            deleteLater();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QWidget> m_page;
    QPointer<QWidget> m_stopGap;
};

QWidget* givenControlIn(QWidget* page, const PageFocus& given) {
    // A remembered pointer counts only while it still lives inside this page; a fresh copy of the
    // page is searched by object name instead.
    if (given.control && page->isAncestorOf(given.control)) {
        return given.control;
    }
    return given.name.isEmpty() ? nullptr : page->findChild<QWidget*>(given.name);
}

bool holdsFocus(QWidget* page) {
    const QWidget* focused = page->window()->focusWidget();
    return focused != nullptr && page->isAncestorOf(focused) && focused->isVisibleTo(page);
}

}  // namespace

PageFocus PageFocus::heldIn(QWidget* page) {
    QWidget* focused = page->window()->focusWidget();
    if (focused == nullptr || !page->isAncestorOf(focused)) {
        return {};
    }
    return {focused, focused->objectName()};
}

void placeFocus(QWidget* page, const PageFocus& given) {
    QWidget* control = givenControlIn(page, given);
    if (canTakeFocus(control, page)) {
        control->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (holdsFocus(page)) {
        return;
    }
    QWidget* first = firstControlOf(page);
    if (first != nullptr) {
        first->setFocus(Qt::OtherFocusReason);
    }
    if (control != nullptr && control->isEnabled()) {
        new FocusOnShow(control, page, first);
    }
}

}  // namespace trainer
