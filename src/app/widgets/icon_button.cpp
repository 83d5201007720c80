#include "app/widgets/icon_button.h"

#include <QEvent>
#include <QKeyEvent>

#include "app/widgets/press_keys.h"

namespace trainer {

IconButton::IconButton(Icon icon, int pixelSize, QWidget* parent)
    : QToolButton(parent), m_icon(icon), m_pixelSize(pixelSize) {
    setAutoRaise(true);
    setFocusPolicy(Qt::StrongFocus);
    setIconSize({pixelSize, pixelSize});
    paintIcon();
}

void IconButton::setLabel(const QString& label) {
    setToolTip(label);
    setAccessibleName(label);
}

void IconButton::setColor(const QColor& color) {
    m_color = color;
    paintIcon();
}

void IconButton::setGlyph(Icon icon) {
    m_icon = icon;
    paintIcon();
}

void IconButton::setGlyph(Icon icon, std::optional<QColor> color) {
    m_icon = icon;
    m_color = color;
    paintIcon();
}

void IconButton::paintIcon() {
    // Both by their group: the palette's current one is the disabled one while switched off.
    const QPalette& colours = palette();
    setIcon(makeIcon(m_icon,
                     m_color.value_or(colours.color(QPalette::Normal, QPalette::WindowText)),
                     colours.color(QPalette::Disabled, QPalette::WindowText), m_pixelSize));
}

// The glyph is a picture in the theme's colours: paint it again when the theme changes.
void IconButton::changeEvent(QEvent* event) {
    if (event->type() == QEvent::PaletteChange) {
        paintIcon();
    }
    QToolButton::changeEvent(event);
}

void IconButton::keyPressEvent(QKeyEvent* event) {
    if (!clickOnEnter(*this, *event)) {
        QToolButton::keyPressEvent(event);
    }
}

}  // namespace trainer
