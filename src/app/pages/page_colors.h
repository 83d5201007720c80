#pragma once

// The named colours of the record pages' symbols, charts and rank marks, the same in both themes.

#include <QColor>

namespace trainer::pageColors {

inline const QColor blue = QColor::fromRgba(0xFF2196F3);
inline const QColor green = QColor::fromRgba(0xFF4CAF50);
inline const QColor orange = QColor::fromRgba(0xFFFF9800);
inline const QColor purple = QColor::fromRgba(0xFF9C27B0);
inline const QColor red = QColor::fromRgba(0xFFF44336);
inline const QColor darkRed = QColor::fromRgba(0xFFB71C1C);
inline const QColor grey = QColor::fromRgba(0xFF9E9E9E);
inline const QColor darkGrey = QColor::fromRgba(0xFF616161);
inline const QColor amber = QColor::fromRgba(0xFFFFC107);
inline const QColor blueGrey = QColor::fromRgba(0xFF607D8B);

}  // namespace trainer::pageColors
