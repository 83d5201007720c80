#pragma once

// The palette colours of the run screens (beside the status colours every screen shares), and
// a tint laid over a fill at an opacity, as the cards and buttons of a run show it.

#include <QColor>

namespace trainer {

struct ThemeData;

namespace runColors {
inline const QColor green = QColor::fromRgba(0xFF4CAF50);
inline const QColor red = QColor::fromRgba(0xFFF44336);
inline const QColor blue = QColor::fromRgba(0xFF2196F3);
inline const QColor orange = QColor::fromRgba(0xFFFF9800);
}  // namespace runColors

// The colour seen when the tint at the opacity (0 to 1) lies over the fill.
QColor overlay(const QColor& fill, const QColor& tint, qreal opacity);

// The theme's quieter surface (buttons not yet used) and its primary container (answered).
QColor surfaceVariant(const ThemeData& theme);
QColor primaryContainer(const ThemeData& theme);

}  // namespace trainer
