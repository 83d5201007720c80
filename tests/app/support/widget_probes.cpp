/*
 * Measures rendered widgets and the focus order for look and layout tests. The contrast probe
 * grabs a widget to an image and keeps the opaque pixel with the highest contrastRatio against a
 * given colour; sliderMarks and switchedOffLook run that probe over parts of a slider or over two
 * widgets. tabOrderBreaks walks the focus chain from the page, keeps the controls Tab can reach,
 * and checks each neighbouring pair against reading order through readsAfter and placeBeside.
 */
#include "tests/app/support/widget_probes.h"

#include <QAbstractScrollArea>
#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QWidget>
#include <vector>

#include "app/widgets/contrast.h"

namespace trainer::testing {
namespace {

// Rows overlap by this much and still read as one row (controls of one bar differ in height).
constexpr int kRowSlack = 4;

// A control counts only if it is shown, enabled, takes Tab focus and lies inside the page; the
// focus chain can also run through widgets outside the page.
bool takesTab(const QWidget& widget, const QWidget& page) {
    return widget.isVisible() && widget.isEnabled() && (widget.focusPolicy() & Qt::TabFocus) &&
           page.isAncestorOf(&widget);
}

QString nameOf(const QWidget& widget) {
    return widget.objectName().isEmpty() ? widget.metaObject()->className() : widget.objectName();
}

// QRect edges are inclusive, so bottom = top + height - 1. Example with first at (0,0) 100x30,
// bottom 29: a second with top 26 counts as below, since 26 >= 29 - 4. One at (110,2) 50x28 shares
// the row (2 < 25 and 0 < 25) and starts right of 99 - 4, so it follows too.
bool readsAfter(const QRect& first, const QRect& second) {
    // A scrolling area or a chart is reached before what stands inside it.
    if (second.top() >= first.bottom() - kRowSlack || first.contains(second)) {
        return true;
    }
    const bool sameRow =
        second.top() < first.bottom() - kRowSlack && first.top() < second.bottom() - kRowSlack;
    return sameRow && second.left() >= first.right() - kRowSlack;
}

// Where a control reads, next to another one: a control inside a scrolling area that does not hold
// the other reads where the area stands, as its content scrolls within it. So the content of an
// area is read before a button that floats over it.
QRect placeBeside(const QWidget& widget, const QWidget& other, const QWidget& page) {
    const QWidget* shown = &widget;
    // Each scroll area on the way up that does not hold other replaces the one found before, so
    // the outermost such area below the page is the one used.
    for (const QWidget* outer = widget.parentWidget(); outer && outer != &page;
         outer = outer->parentWidget()) {
        if (qobject_cast<const QAbstractScrollArea*>(outer) && !outer->isAncestorOf(&other)) {
            shown = outer;
        }
    }
    return QRect(shown->mapTo(&page, QPoint(0, 0)), shown->size());
}

}  // namespace

QColor mostContrastingPixel(QWidget& widget, const QColor& background) {
    return mostContrastingPixel(widget, background, widget.rect());
}

QColor mostContrastingPixel(QWidget& widget, const QColor& background, const QRect& area) {
    const QImage image = widget.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    // The area is clipped to the grabbed image, so any part of it outside the widget is ignored.
    const QRect inside = area.intersected(image.rect());
    QColor best = background;
    // Starting from ratio 1, a colour against itself, the background comes back when no opaque
    // pixel differs from it; the strict > keeps the first of equally strong pixels in row order.
    double bestRatio = 1.0;
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (pixel.alpha() < 255) {
                continue;
            }
            if (const double ratio = contrastRatio(pixel, background); ratio > bestRatio) {
                best = pixel;
                bestRatio = ratio;
            }
        }
    }
    return best;
}

SliderMarks sliderMarks(QSlider& slider, const QColor& ground) {
    // The option is filled from the slider's own state, so the style places the groove and handle
    // where they are drawn on screen.
    QStyleOptionSlider option;
    option.initFrom(&slider);
    option.orientation = slider.orientation();
    option.minimum = slider.minimum();
    option.maximum = slider.maximum();
    option.sliderPosition = slider.sliderPosition();
    option.sliderValue = slider.value();
    option.singleStep = slider.singleStep();
    option.pageStep = slider.pageStep();
    option.tickPosition = slider.tickPosition();
    option.tickInterval = slider.tickInterval();
    option.subControls = QStyle::SC_All;
    const QStyle& style = *slider.style();
    const QRect groove =
        style.subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, &slider);
    const QRect handle =
        style.subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, &slider);
    // Both probed areas start one column right of the handle, leaving the handle out: track is the
    // groove from there to its right end, and ticks are the rows from just under the groove down
    // to the slider's bottom edge.
    const int beyondHandle = handle.right() + 1;
    const QRect track(QPoint(beyondHandle, groove.top()), groove.bottomRight());
    const QRect ticks(QPoint(beyondHandle, groove.bottom() + 1),
                      QPoint(groove.right(), slider.height() - 1));
    return {mostContrastingPixel(slider, ground, track),
            mostContrastingPixel(slider, ground, ticks)};
}

SwitchedOffLook switchedOffLook(QWidget& off, QWidget& working, const QColor& ground) {
    const QColor offMark = mostContrastingPixel(off, ground);
    // fromWorking compares the two marks with each other; fromGround compares the switched-off
    // mark with the ground.
    return {contrastRatio(offMark, mostContrastingPixel(working, ground)),
            contrastRatio(offMark, ground)};
}

QStringList tabOrderBreaks(QWidget& page) {
    std::vector<QWidget*> visited;
    // The chain is circular and normally comes back to the page; the cap of 1000 ends the walk if
    // it never does.
    for (QWidget* widget = page.nextInFocusChain(); widget != &page && visited.size() < 1000;
         widget = widget->nextInFocusChain()) {
        if (takesTab(*widget, page)) {
            visited.push_back(widget);
        }
    }
    QStringList breaks;
    for (std::size_t i = 1; i < visited.size(); ++i) {
        const QWidget& first = *visited[i - 1];
        const QWidget& second = *visited[i];
        // Each control is placed relative to the other, so a scroll area's content reads where the
        // area stands unless both controls lie inside that area.
        if (!readsAfter(placeBeside(first, second, page), placeBeside(second, first, page))) {
            breaks << nameOf(first) + " -> " + nameOf(second);
        }
    }
    return breaks;
}

}  // namespace trainer::testing
