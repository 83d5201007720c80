#pragma once

// The colours of a card that are not in the colour scheme, for what paints cards itself (a list
// delegate) as the style sheet paints card widgets.

#include <QColor>

namespace trainer {

struct ThemeData;

// The line around a card.
QColor cardBorder(const ThemeData& theme);
// The grey of muted texts.
QColor mutedText();

}  // namespace trainer
