#pragma once

// The keys that press a focused button: Space, which Qt's buttons take themselves, and Enter or
// Return, which its tool buttons and plain push buttons ignore.

class QAbstractButton;
class QKeyEvent;

namespace trainer {

// Clicks the button when the key is Enter or Return; false for any other key.
bool clickOnEnter(QAbstractButton& button, const QKeyEvent& event);

}  // namespace trainer
