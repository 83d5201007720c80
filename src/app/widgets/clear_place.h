#pragma once

// Where a box floating over a window, such as a short message, stands clear of what the window
// shows: of its controls, of its texts, and of a dialog open over it.

#include <QSize>

class QWidget;

namespace trainer {

// The top edge of a box of the given size, centred across the window, nearest above its usual top
// where it meets no control and no text of the window and no dialog open over it; failing that,
// where it meets no control nor dialog; failing that, the usual top. A label counts by the lines
// of its text, not by the room around them. The box itself, a child of the window, is left out.
int clearTop(const QWidget& window, const QWidget& box, QSize size, int usualTop);

}  // namespace trainer
