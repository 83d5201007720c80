#pragma once

// A glyph of the icon font shown as a label: in a fixed colour, in a colour of the current theme
// (taken again when the theme changes), or in the text colour around it.

#include <QLabel>
#include <string_view>

#include "app/widgets/icons.h"

namespace trainer {

struct ThemeData;

class GlyphLabel : public QLabel {
    Q_OBJECT
public:
    using ThemeColor = QColor (*)(const ThemeData& theme);

    GlyphLabel(Icon icon, int pixelSize, QWidget* parent = nullptr);
    // A glyph named as in the icon set ("play_circle").
    GlyphLabel(std::string_view glyphName, int pixelSize, QWidget* parent = nullptr);

    void setColor(const QColor& color);
    void setThemeColor(ThemeColor pick);

protected:
    void changeEvent(QEvent* event) override;

private:
    ThemeColor m_themeColor = nullptr;
};

// The theme colours glyphs take.
QColor primaryColor(const ThemeData& theme);
QColor secondaryColor(const ThemeData& theme);
QColor disabledColor(const ThemeData& theme);
QColor errorColor(const ThemeData& theme);
// Orange, darkened on a light surface until it stands out from it.
QColor warningColor(const ThemeData& theme);

}  // namespace trainer
