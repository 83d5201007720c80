#include "app/widgets/floating_action_button.h"

#include <QEvent>

#include "app/shell/app_theme.h"

namespace trainer {

FloatingActionButton::FloatingActionButton(Icon icon, QWidget* page) : IconButton(icon, 28, page) {
    setFixedSize(kSize, kSize);
    // Raised always: the round primary surface is the button.
    setAutoRaise(false);
    page->installEventFilter(this);
    paint();
    place();
}

bool FloatingActionButton::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        place();
    }
    return IconButton::eventFilter(watched, event);
}

// The theme's colours are taken again when it changes.
void FloatingActionButton::changeEvent(QEvent* event) {
    IconButton::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        paint();
    }
}

void FloatingActionButton::showEvent(QShowEvent* event) {
    IconButton::showEvent(event);
    place();
}

void FloatingActionButton::place() {
    const QWidget* page = parentWidget();
    move(page->width() - kSize - kMargin, page->height() - kSize - kMargin);
    raise();
}

void FloatingActionButton::paint() {
    const ThemeData& theme = AppTheme::current();
    setColor(theme.colors.onPrimary);
    const QString style = QStringLiteral("QToolButton { background: %1; border-radius: %2px; }")
                              .arg(theme.colors.primary.name())
                              .arg(kSize / 2);
    // A new style sheet changes the palette again: set it only when the theme changed it.
    if (style != styleSheet()) {
        setStyleSheet(style);
    }
}

}  // namespace trainer
