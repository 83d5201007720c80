#pragma once

// How long a screen takes from a step (a push, a key) to its first paint with its content, and
// how much memory the process added on the way, at its peak.

#include <cstddef>
#include <functional>

class QWidget;

namespace trainer::bench {

class ScreenSurroundings;

struct PaintFigures {
    bool painted = false;  // false: the content never painted within the time limit
    double milliseconds = 0;
    std::size_t addedBytes = 0;
};

// Does `step`, then runs events until the window paints while `shown` holds.
PaintFigures measureFirstPaint(ScreenSurroundings& surroundings, const std::function<void()>& step,
                               const std::function<bool()>& shown);

}  // namespace trainer::bench
