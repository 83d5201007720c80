#pragma once

// A button that shows only a glyph of the icon font. Its label, in the interface language, is
// its tooltip and its accessible name, so it can be found by ear and by mouse alike. Space, Enter
// and Return press it.

#include <QColor>
#include <QToolButton>
#include <optional>

#include "app/widgets/icons.h"

namespace trainer {

class IconButton : public QToolButton {
    Q_OBJECT
public:
    // Without a colour the glyph takes the text colour of the palette; switched off, it takes the
    // palette's colour of switched-off text.
    explicit IconButton(Icon icon, int pixelSize = 24, QWidget* parent = nullptr);

    void setLabel(const QString& label);
    void setColor(const QColor& color);
    // Shows another glyph (a button whose meaning toggles).
    void setGlyph(Icon icon);
    // Another glyph in the colour given, or in the text colour when none (a filled heart in its
    // colour for an outlined one).
    void setGlyph(Icon icon, std::optional<QColor> color);

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void paintIcon();

    Icon m_icon;
    int m_pixelSize;
    std::optional<QColor> m_color;
};

}  // namespace trainer
