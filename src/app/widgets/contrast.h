#pragma once

// How far two colours stand apart for the eye: the contrast ratio of their relative luminances,
// from 1 (the same) to 21 (black on white), and a colour lifted until it stands out enough.

#include <QColor>

namespace trainer {

// Lines, edges and symbols need at least this much against what they stand on.
inline constexpr double kGraphicContrast = 3.0;

double contrastRatio(const QColor& first, const QColor& second);

// The colour with its lightness moved away from the background's, step by step, until the two
// reach the ratio; unchanged when they already do. Hue and saturation are kept.
QColor readableOn(const QColor& colour, const QColor& background, double ratio = kGraphicContrast);

}  // namespace trainer
