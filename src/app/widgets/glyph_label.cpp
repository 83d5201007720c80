/*
 * Shows one glyph of the icon font in a square as wide as its pixel size. The colour goes in
 * through a style sheet. setThemeColor keeps a picker function and runs it again on every palette
 * change. The free functions at the end are such pickers.
 */
#include "app/widgets/glyph_label.h"

#include <QEvent>

#include "app/shell/app_theme.h"
#include "app/widgets/contrast.h"

namespace trainer {

// Starts from an empty name, then puts in the icon's own text.
GlyphLabel::GlyphLabel(Icon icon, int pixelSize, QWidget* parent)
    : GlyphLabel(std::string_view(), pixelSize, parent) {
    setText(iconText(icon));
}

GlyphLabel::GlyphLabel(std::string_view glyphName, int pixelSize, QWidget* parent)
    : QLabel(glyphText(glyphName), parent) {
    setFont(iconFont(pixelSize));
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignCenter);
    setFixedSize(pixelSize, pixelSize);
    // A picture, not text: screen readers take the meaning from the text beside it.
    setAccessibleName(QString());
}

void GlyphLabel::setColor(const QColor& color) {
    // A fixed colour drops the picker, so later theme changes leave it alone.
    m_themeColor = nullptr;
    setStyleSheet(QStringLiteral("color: %1;").arg(color.name(QColor::HexArgb)));
}

void GlyphLabel::setThemeColor(ThemeColor pick) {
    setColor(pick(AppTheme::current()));
    // Stored after setColor, because setColor clears it.
    m_themeColor = pick;
}

void GlyphLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::PaletteChange && m_themeColor != nullptr) {
        const QString colour = m_themeColor(AppTheme::current()).name(QColor::HexArgb);
        const QString sheet = QStringLiteral("color: %1;").arg(colour);
        // Setting an equal sheet again would raise another palette change and come back here.
        if (styleSheet() != sheet) {
            setStyleSheet(sheet);
        }
    }
}

QColor primaryColor(const ThemeData& theme) {
    return theme.colors.primary;
}

QColor secondaryColor(const ThemeData& theme) {
    return theme.colors.secondary;
}

QColor disabledColor(const ThemeData&) {
    return QColor(0xFF9E9E9E);
}

QColor errorColor(const ThemeData& theme) {
    return theme.colors.error;
}

QColor warningColor(const ThemeData& theme) {
    // Moved away from the surface's lightness until it reaches the graphic contrast ratio of 3.
    return readableOn(QColor(0xFFFF9800), theme.colors.surface);
}

}  // namespace trainer
