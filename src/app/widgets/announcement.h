#pragma once

// Says a text through the screen reader at once, whatever holds the focus, without showing it: a
// notification of no size shows and hides in one moment, and the reader speaks it as it shows.
// For what a seeing learner reads off the screen as it changes (right or wrong after an answer),
// where no focus move would take the reader there.

class QString;
class QWidget;

namespace trainer {

// Spoken in the window of the context widget.
void announce(QWidget* context, const QString& text);

}  // namespace trainer
