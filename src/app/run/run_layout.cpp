/*
 * Wraps a run screen's main button in a panel with fixed margins, painted in the window palette
 * colour, under a soft shadow that its negative vertical offset casts upward.
 */
#include "app/run/run_layout.h"

#include <QGraphicsDropShadowEffect>
#include <QVBoxLayout>
#include <QWidget>

namespace trainer {

QWidget* bottomPanel(QWidget* button) {
    auto* panel = new QWidget;
    panel->setObjectName("bottomPanel");
    // Without this attribute a plain QWidget does not paint its stylesheet background.
    panel->setAttribute(Qt::WA_StyledBackground);
    panel->setStyleSheet("QWidget#bottomPanel { background: palette(window); }");
    auto* shadow = new QGraphicsDropShadowEffect(panel);
    shadow->setBlurRadius(8);
    shadow->setOffset(0, -2);
    shadow->setColor(QColor(0, 0, 0, 40));
    panel->setGraphicsEffect(shadow);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(16, 12, 16, 16);
    layout->addWidget(button);
    return panel;
}

}  // namespace trainer
