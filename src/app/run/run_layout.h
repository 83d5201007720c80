#pragma once

// Layout pieces of the run screens: a thin divider, a scrolling area without a frame, the fixed
// panel at the foot of a page that holds its main button under a light shadow, and the repaint
// of parts drawn in the theme's colours when the theme changes.

#include <functional>

class QFrame;
class QWidget;

namespace trainer {

inline constexpr int kBottomPanelButtonHeight = 56;

QFrame* divider();
// Scrolls the content, which it owns, vertically.
QWidget* scrollingArea(QWidget* content);
QWidget* bottomPanel(QWidget* button);
// Runs the repaint once after each change of the theme that reaches the widget, at the next turn
// of the event loop: while a theme is applied, widgets must not be restyled or made.
void repaintOnThemeChange(QWidget* widget, std::function<void()> repaint);

}  // namespace trainer
