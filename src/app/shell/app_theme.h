#pragma once

// The two visual themes of the trainer: colour scheme, page headers and cards, and how a theme is
// applied to the running application (palette and style sheet). A push button with the property
// "primary" is a page's main action, filled in the primary colour; one with "secondary" is the
// other choice beside it, outlined in that colour. The chosen tab of a tab bar is underlined in
// the primary colour.

#include <QColor>
#include <QString>

class QApplication;

namespace trainer {

struct ColorScheme {
    QColor primary, onPrimary;
    QColor secondary, onSecondary;
    QColor error, onError;
    QColor surface, onSurface;
    QColor background, onBackground;
    // The ground of a card that tells of an error, with the error colour on it.
    QColor errorContainer;
};

struct ThemeData {
    bool isDark = false;
    ColorScheme colors;
    QColor headerBackground;
    // The edges of check boxes, radio buttons, text fields and sliders, and the tick marks of
    // sliders, at least 3:1 against the surface and the background.
    QColor outline;
    // The text and glyphs of a control that is switched off: at least 3:1 against the surface and
    // the background, and as far from the text of a working control.
    QColor disabled;
    bool centerHeaderTitle = true;
    int headerElevation = 0;
    int cardElevation = 2;
    int cardCornerRadius = 12;
};

class AppTheme {
public:
    static const ThemeData& lightTheme();
    static const ThemeData& darkTheme();

    // Lightness raised by 0.2 in HSL, clamped; alpha, hue and saturation kept.
    static QColor brightenForDarkMode(const QColor& color);
    // The base colour with the share (0 to 1) of the tint mixed in, opaque.
    static QColor blend(const QColor& base, const QColor& tint, double share);

    // The style sheet that gives headers, cards and buttons the theme's look.
    static QString styleSheet(const ThemeData& theme);
    static void apply(QApplication& application, const ThemeData& theme);
    // The theme applied last; the light theme before any.
    static const ThemeData& current();
};

// How a label's text is coloured by the theme's style sheet, set as the label's "textRole"
// property: error, primary, secondary, muted (grey), title (larger type) and body (the type of
// running text).
namespace textRole {
inline constexpr const char* kProperty = "textRole";
inline constexpr const char* error = "error";
inline constexpr const char* primary = "primary";
inline constexpr const char* secondary = "secondary";
inline constexpr const char* muted = "muted";
inline constexpr const char* title = "title";
inline constexpr const char* body = "body";
}  // namespace textRole

}  // namespace trainer
