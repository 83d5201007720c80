#pragma once

// What stands under something that floats over a page, such as a button or a short message: the
// labels and controls shown inside some widgets that a rectangle of the screen meets.

#include <QRect>
#include <QStringList>
#include <vector>

class QWidget;

namespace trainer::testing {

// Where the widget stands on the screen.
QRect onScreen(const QWidget* widget);

// The labels and controls shown inside the roots (an open dialog among them) whose seen part meets
// the area, given on the screen: each by object name, a label with its text. A label counts by
// the lines of its text, a control by its whole rectangle, as far as the areas around it let it
// be seen.
QStringList partsUnder(const QRect& area, const std::vector<const QWidget*>& roots);

}  // namespace trainer::testing
