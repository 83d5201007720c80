/*
 * Cross-fades a theme change: a label holding a picture of the window covers it, the theme is
 * applied beneath, and the label fades from full to no opacity, then deletes itself.
 */
#include "app/shell/theme_transition.h"

#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QPropertyAnimation>
#include <QWidget>

namespace trainer {

void animateThemeChange(QWidget* window, const std::function<void()>& apply, int milliseconds) {
    if (!window->isVisible()) {
        apply();
        return;
    }
    auto* overlay = new QLabel(window);
    overlay->setObjectName("themeTransitionOverlay");
    overlay->setPixmap(window->grab());
    overlay->setGeometry(window->rect());
    overlay->setAttribute(Qt::WA_TransparentForMouseEvents);
    overlay->show();
    overlay->raise();

    // The picture was grabbed before this call, so it shows the old look over the new one.
    apply();

    auto* effect = new QGraphicsOpacityEffect(overlay);
    overlay->setGraphicsEffect(effect);
    auto* fade = new QPropertyAnimation(effect, "opacity", overlay);
    fade->setDuration(milliseconds);
    fade->setStartValue(1.0);
    fade->setEndValue(0.0);
    // The effect and the animation are children of the overlay, so deleting it frees all three.
    QObject::connect(fade, &QPropertyAnimation::finished, overlay, &QObject::deleteLater);
    fade->start();
}

}  // namespace trainer
