#pragma once

// Switches the look of a window with a short cross-fade from the old picture to the new one.

#include <functional>

class QWidget;

namespace trainer {

inline constexpr int kThemeTransitionMilliseconds = 200;

// Runs apply (which changes the theme) and fades the window's previous picture out over it.
// A hidden window is switched without a fade.
void animateThemeChange(QWidget* window, const std::function<void()>& apply,
                        int milliseconds = kThemeTransitionMilliseconds);

}  // namespace trainer
