#include "app/widgets/floating_action_button.h"

#include <QEvent>

#include "app/shell/app_theme.h"

namespace trainer {

FloatingActionButton::FloatingActionButton(Icon icon, QWidget* page)
    : QToolButton(page), m_icon(icon) {
    setFixedSize(kSize, kSize);
    setIconSize({28, 28});
    setFocusPolicy(Qt::StrongFocus);
    page->installEventFilter(this);
    paint();
    place();
}

void FloatingActionButton::setLabel(const QString& label) {
    setToolTip(label);
    setAccessibleName(label);
}

bool FloatingActionButton::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        place();
    }
    return QToolButton::eventFilter(watched, event);
}

// The theme's colours are taken again when it changes.
void FloatingActionButton::changeEvent(QEvent* event) {
    QToolButton::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        paint();
    }
}

void FloatingActionButton::showEvent(QShowEvent* event) {
    QToolButton::showEvent(event);
    place();
}

void FloatingActionButton::place() {
    const QWidget* page = parentWidget();
    move(page->width() - kSize - kMargin, page->height() - kSize - kMargin);
    raise();
}

void FloatingActionButton::paint() {
    const ThemeData& theme = AppTheme::current();
    setIcon(makeIcon(m_icon, theme.colors.onPrimary, 28));
    const QString style = QStringLiteral("QToolButton { background: %1; border-radius: %2px; }")
                              .arg(theme.colors.primary.name())
                              .arg(kSize / 2);
    // A new style sheet changes the palette again: set it only when the theme changed it.
    if (style != styleSheet()) {
        setStyleSheet(style);
    }
}

}  // namespace trainer
