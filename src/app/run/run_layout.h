#pragma once

// The fixed panel at the foot of a run screen that holds its main button under a light shadow.

class QWidget;

namespace trainer {

inline constexpr int kBottomPanelButtonHeight = 56;

QWidget* bottomPanel(QWidget* button);

}  // namespace trainer
