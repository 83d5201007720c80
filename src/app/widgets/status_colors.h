#pragma once

// The colours of the answer statuses, the same on every screen and in both themes.

#include <QColor>

namespace trainer::statusColors {

inline const QColor correct = QColor::fromRgba(0xFF00C822);
inline const QColor wrong = QColor::fromRgba(0xFFC80000);
inline const QColor forgotten = QColor::fromRgba(0xFFFF8C00);
inline const QColor fresh = QColor::fromRgba(0xFF0000C8);  // a question not answered yet ("new")
inline const QColor favourite = QColor::fromRgba(0xFFE000E0);

}  // namespace trainer::statusColors
