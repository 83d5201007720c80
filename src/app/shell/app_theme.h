#pragma once

// The two visual themes of the trainer: colour scheme, page headers and cards, and how a theme is
// applied to the running application (palette and style sheet).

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
};

struct ThemeData {
    bool isDark = false;
    ColorScheme colors;
    QColor headerBackground;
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

    // The style sheet that gives headers, cards and buttons the theme's look.
    static QString styleSheet(const ThemeData& theme);
    static void apply(QApplication& application, const ThemeData& theme);
};

}  // namespace trainer
