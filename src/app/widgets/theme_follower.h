#pragma once

// Repaints parts drawn in the theme's colours when the theme changes.

#include <functional>

class QWidget;

namespace trainer {

// Runs the repaint once after each change of the theme that reaches the widget, at the next turn
// of the event loop: while a theme is applied, widgets must not be restyled or made.
void repaintOnThemeChange(QWidget* widget, std::function<void()> repaint);

}  // namespace trainer
