#include "app/widgets/scrolling_area.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QTimer>
#include <algorithm>

namespace trainer {
namespace {

constexpr qreal kRingWidth = 2;

// Drawn over the area's view while the area itself holds the focus; the content would cover a
// mark drawn by the area.
class FocusRing : public QWidget {
public:
    explicit FocusRing(QWidget* area) : QWidget(area) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        hide();
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(QPen(palette().color(QPalette::Highlight), kRingWidth));
        painter.setBrush(Qt::NoBrush);
        const qreal inset = kRingWidth / 2;
        painter.drawRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset));
    }
};

// Shown with the content, or about to be: a control just added waits for its layout to show it,
// and only one hidden on purpose stays hidden.
bool shownWith(const QWidget& control, const QWidget& content) {
    for (const QWidget* at = &control; at != nullptr && at != &content; at = at->parentWidget()) {
        if (at->isHidden() && at->testAttribute(Qt::WA_WState_ExplicitShowHide)) {
            return false;
        }
    }
    return true;
}

bool takesTab(const QWidget& control, const QWidget& content) {
    return (control.focusPolicy() & Qt::TabFocus) && shownWith(control, content);
}

}  // namespace

ScrollingArea::ScrollingArea(QWidget* parent) : QScrollArea(parent), m_ring(new FocusRing(this)) {
    setFrameShape(QFrame::NoFrame);
    // The content comes and goes as a child of the view.
    viewport()->installEventFilter(this);
    m_focusWatch = connect(qApp, &QApplication::focusChanged, this,
                           [this](QWidget*, QWidget* focused) { bringIntoView(focused); });
    followContent();
}

ScrollingArea::~ScrollingArea() {
    disconnect(m_focusWatch);
}

bool ScrollingArea::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched == viewport() && type == QEvent::Resize) {
        m_ring->setGeometry(viewport()->geometry());
    }
    // Controls added, removed, shown or hidden anywhere in the content reach its layout.
    if (type == QEvent::ChildAdded || type == QEvent::ChildRemoved ||
        (watched == m_watched && (type == QEvent::LayoutRequest || type == QEvent::Show))) {
        followContentSoon();
    }
    return QScrollArea::eventFilter(watched, event);
}

void ScrollingArea::focusInEvent(QFocusEvent* event) {
    QScrollArea::focusInEvent(event);
    m_ring->setGeometry(viewport()->geometry());
    m_ring->show();
    m_ring->raise();
}

void ScrollingArea::focusOutEvent(QFocusEvent* event) {
    m_ring->hide();
    QScrollArea::focusOutEvent(event);
}

void ScrollingArea::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    m_ring->setGeometry(viewport()->geometry());
}

void ScrollingArea::watchContent() {
    if (widget() == m_watched) {
        return;
    }
    if (m_watched != nullptr) {
        m_watched->removeEventFilter(this);
    }
    m_watched = widget();
    if (m_watched != nullptr) {
        m_watched->installEventFilter(this);
    }
}

// Changes come in bursts (a list filled row by row): the area looks once they are over.
void ScrollingArea::followContentSoon() {
    if (m_followPending) {
        return;
    }
    m_followPending = true;
    QTimer::singleShot(0, this, [this] {
        m_followPending = false;
        followContent();
    });
}

void ScrollingArea::followContent() {
    watchContent();
    const QWidget* content = widget();
    const bool holdsControls =
        content != nullptr &&
        std::ranges::any_of(content->findChildren<QWidget*>(), [content](const QWidget* control) {
            return takesTab(*control, *content);
        });
    setFocusPolicy(holdsControls ? Qt::NoFocus : Qt::StrongFocus);
}

// Qt brings a control into view only when Tab moves inside the area; the focus also comes from
// outside it (Tab from the header, Shift+Tab from a bottom bar) and from a page that moves it.
// A click gives the focus to what it hits: moving that from under the pointer would lose the click.
void ScrollingArea::bringIntoView(QWidget* focused) {
    if (QGuiApplication::mouseButtons() != Qt::NoButton) {
        return;
    }
    if (focused != nullptr && widget() != nullptr && widget()->isAncestorOf(focused)) {
        ensureWidgetVisible(focused);
    }
}

}  // namespace trainer
