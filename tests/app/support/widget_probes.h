#pragma once

// What a user sees and reaches on a page, read from the real widgets: the colour that stands out
// most in a rendered widget, and the controls that Tab visits, in order.

#include <QColor>
#include <QString>
#include <QStringList>

class QWidget;

namespace trainer::testing {

// Of the widget's opaque pixels as it renders itself, the one that stands out most from the
// background colour (for an edge or a glyph, its own colour).
QColor mostContrastingPixel(QWidget& widget, const QColor& background);

// The pairs of controls of the page, one after the other in the Tab order, where the second does
// not follow the first in reading order (below it, on the same row to its right, or inside it),
// each as "first -> second" by object name. Only the controls shown and enabled are counted; a
// scrolling area's content is read where the area stands, all of it before a button floating over
// the area.
QStringList tabOrderBreaks(QWidget& page);

}  // namespace trainer::testing
