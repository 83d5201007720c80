#pragma once

// What a user sees and reaches on a page, read from the real widgets: the colour that stands out
// most in a rendered widget or a part of it, the marks of a slider, how a switched-off control
// reads, and the controls that Tab visits, in order.

#include <QColor>
#include <QRect>
#include <QString>
#include <QStringList>

class QSlider;
class QWidget;

namespace trainer::testing {

// Of the widget's opaque pixels as it renders itself, the one that stands out most from the
// background colour (for an edge or a glyph, its own colour).
QColor mostContrastingPixel(QWidget& widget, const QColor& background);
// The same inside an area of the widget, in the widget's own coordinates.
QColor mostContrastingPixel(QWidget& widget, const QColor& background, const QRect& area);

// What stands out most from the ground in the two marks of a horizontal slider away from its
// handle: its track, and the rows below the track where tick marks stand.
struct SliderMarks {
    QColor track;
    QColor ticks;
};
SliderMarks sliderMarks(QSlider& slider, const QColor& ground);

// How the mark (text or glyph) of a switched-off control reads on the ground: its contrast with
// the mark of a working twin, and with the ground.
struct SwitchedOffLook {
    double fromWorking;
    double fromGround;
};
SwitchedOffLook switchedOffLook(QWidget& off, QWidget& working, const QColor& ground);

// The pairs of controls of the page, one after the other in the Tab order, where the second does
// not follow the first in reading order (below it, on the same row to its right, or inside it),
// each as "first -> second" by object name. Only the controls shown and enabled are counted; a
// scrolling area's content is read where the area stands, all of it before a button floating over
// the area.
QStringList tabOrderBreaks(QWidget& page);

}  // namespace trainer::testing
