/*
 * Builds the light and the dark ThemeData once each and applies a theme to the application in
 * three layers: a general palette, a palette only for sliders, and a style sheet made of the main
 * rules followed by the field and tab rules. apply records the theme it was given, so current()
 * can return it; before any apply, current() returns the light theme. Where possible, colours are
 * derived rather than listed: the dark primary and secondary are brightened versions of the light
 * ones, and each error container is a 12% blend of the error colour onto the surface.
 */
#include "app/shell/app_theme.h"

#include <QApplication>
#include <QPalette>
#include <algorithm>

#include "app/shell/card_colors.h"

namespace trainer {
namespace {

// ARGB literals: the leading FF makes each colour opaque.
const QColor kPrimary(0xFF4A6FA5);
const QColor kSecondary(0xFFFF8C42);
// Between the grounds and the text of both themes, so one grey serves both.
const QColor kDisabled(0xFF7A7A7A);
// Only the address is kept, so the theme passed to apply must outlive every later current() call;
// the two built-in themes are function-local statics and do.
const ThemeData* appliedTheme = nullptr;

// A tint of the error colour on the surface: the error colour reads on it in both themes.
QColor errorContainer(const QColor& surface, const QColor& error) {
    // A 12% share, so on white each channel keeps 88% of the surface and gains 12% of the error
    // colour.
    return AppTheme::blend(surface, error, 0.12);
}

ThemeData buildLightTheme() {
    const QColor error(0xFFB00020);
    ThemeData theme;
    theme.isDark = false;
    // In ColorScheme's field order: primary, onPrimary, secondary, onSecondary, error, onError,
    // surface, onSurface, background, onBackground, errorContainer.
    theme.colors = {kPrimary,
                    Qt::white,
                    kSecondary,
                    Qt::black,
                    error,
                    Qt::white,
                    Qt::white,
                    Qt::black,
                    Qt::white,
                    Qt::black,
                    errorContainer(Qt::white, error)};
    theme.headerBackground = QColor(0xFFFAFAFA);
    theme.outline = QColor(0xFF757575);
    theme.disabled = kDisabled;
    return theme;
}

ThemeData buildDarkTheme() {
    const QColor error(0xFFCF6679);
    const QColor surface(0xFF1E1E1E);
    ThemeData theme;
    theme.isDark = true;
    // The same brand colours, each raised by 0.2 in HSL lightness so they read on the near-black
    // surface and background.
    theme.colors = {AppTheme::brightenForDarkMode(kPrimary),
                    Qt::black,
                    AppTheme::brightenForDarkMode(kSecondary),
                    Qt::black,
                    error,
                    Qt::black,
                    surface,
                    Qt::white,
                    QColor(0xFF121212),
                    Qt::white,
                    errorContainer(surface, error)};
    theme.headerBackground = QColor(0xFF121212);
    theme.outline = QColor(0xFF8A8A8A);
    theme.disabled = kDisabled;
    return theme;
}

QPalette paletteFor(const ThemeData& theme) {
    const ColorScheme& c = theme.colors;
    QPalette palette;
    palette.setColor(QPalette::Window, c.background);
    palette.setColor(QPalette::WindowText, c.onBackground);
    palette.setColor(QPalette::Base, c.surface);
    // QColor::darker with a factor under 100 lightens, so alternate rows are slightly lighter than
    // the surface in the dark theme and about 4% darker in the light one.
    palette.setColor(QPalette::AlternateBase, c.surface.darker(theme.isDark ? 80 : 104));
    palette.setColor(QPalette::Text, c.onSurface);
    palette.setColor(QPalette::Button, c.surface);
    palette.setColor(QPalette::ButtonText, c.onSurface);
    palette.setColor(QPalette::Highlight, c.primary);
    palette.setColor(QPalette::HighlightedText, c.onPrimary);
    palette.setColor(QPalette::Link, c.primary);
    palette.setColor(QPalette::ToolTipBase, c.surface);
    palette.setColor(QPalette::ToolTipText, c.onSurface);
    palette.setColor(QPalette::PlaceholderText,
                     theme.isDark ? QColor(0xFF9E9E9E) : QColor(0xFF757575));
    // Disabled text of every kind shares the one grey, whatever the theme.
    for (const QPalette::ColorRole role :
         {QPalette::Text, QPalette::ButtonText, QPalette::WindowText}) {
        palette.setColor(QPalette::Disabled, role, theme.disabled);
    }
    return palette;
}

// The Fusion style draws a slider's edges and tick marks in its window colour darkened by this
// factor, which both themes' windows swallow: sliders get a window colour lightened by it, so they
// are drawn in the theme's outline.
QPalette sliderPalette(const ThemeData& theme) {
    QPalette palette = paletteFor(theme);
    // Only the window colour changes, and only for sliders, so other widgets keep the theme's
    // window.
    palette.setColor(QPalette::Window, theme.outline.lighter(140));
    return palette;
}

// Tabs as a row of labels; the chosen one underlined and written in the primary colour, and
// tinted with it while the keyboard is on the row.
QString tabRules(const ThemeData& theme) {
    const ColorScheme& c = theme.colors;
    // %3 appears twice: the chosen tab's text colour and its 3-pixel underline are both the
    // primary colour.
    return QStringLiteral(
               "QTabBar::tab { background: transparent; color: %1; border: none;"
               " border-bottom: 1px solid %2; padding: 6px 12px; }"
               "QTabBar::tab:selected { color: %3; border-bottom: 3px solid %3; }"
               "QTabBar::tab:selected:focus { background: %4; }")
        .arg(c.onBackground.name(), cardBorder(theme).name(), c.primary.name(),
             AppTheme::blend(theme.headerBackground, c.primary, 0.16).name());
}

// Check boxes, radio buttons and text fields drawn with the theme's outline: the platform style
// takes their edges from the window colour, which the dark theme would swallow.
QString fieldRules(const ThemeData& theme) {
    const ColorScheme& c = theme.colors;
    return QStringLiteral(
               "QCheckBox::indicator, QRadioButton::indicator { width: 14px; height: 14px;"
               " border: 2px solid %1; background: %2; }"
               "QCheckBox::indicator { border-radius: 3px; }"
               "QRadioButton::indicator { border-radius: 9px; }"
               "QCheckBox::indicator:checked, QRadioButton::indicator:checked { border-color: %3; }"
               "QCheckBox::indicator:checked { background: %3; image: url(:/theme/%4); }"
               "QRadioButton::indicator:checked { background: qradialgradient(cx: 0.5, cy: 0.5,"
               " radius: 0.5, fx: 0.5, fy: 0.5, stop: 0 %3, stop: 0.55 %3, stop: 0.65 %2,"
               " stop: 1 %2); }"
               "QCheckBox::indicator:disabled, QRadioButton::indicator:disabled"
               " { border-color: %5; }"
               "QLineEdit, QPlainTextEdit { background: %2; border: 1px solid %1;"
               " border-radius: 4px; padding: 4px; }"
               "QLineEdit:focus, QPlainTextEdit:focus { border-color: %3; }")
        .arg(theme.outline.name(), c.surface.name(), c.primary.name(),
             c.onPrimary == QColor(Qt::white) ? QStringLiteral("check_white.svg")
                                              : QStringLiteral("check_black.svg"),
             theme.disabled.name());
}

}  // namespace

const ThemeData& AppTheme::lightTheme() {
    // Built on first use and kept, so apply may store its address.
    static const ThemeData theme = buildLightTheme();
    return theme;
}

const ThemeData& AppTheme::darkTheme() {
    static const ThemeData theme = buildDarkTheme();
    return theme;
}

QColor AppTheme::brightenForDarkMode(const QColor& color) {
    float hue = 0, saturation = 0, lightness = 0, alpha = 0;
    color.getHslF(&hue, &saturation, &lightness, &alpha);
    // Lightness is clamped, e.g. 0.9 + 0.2 gives 1.0 (white) rather than an invalid value.
    return QColor::fromHslF(hue, saturation, std::clamp(lightness + 0.2f, 0.0f, 1.0f), alpha);
}

QColor AppTheme::blend(const QColor& base, const QColor& tint, double share) {
    // A linear mix per channel: with share 0.12, a white base (1.0) and a black tint (0.0) give
    // 0.88. The alpha of both colours is dropped, so the result is opaque.
    const auto mix = [share](float from, float to) {
        return static_cast<float>(from * (1 - share) + to * share);
    };
    return QColor::fromRgbF(mix(base.redF(), tint.redF()), mix(base.greenF(), tint.greenF()),
                            mix(base.blueF(), tint.blueF()));
}

QColor cardBorder(const ThemeData& theme) {
    return theme.isDark ? QColor(0xFF2C2C2C) : QColor(0xFFE0E0E0);
}

QColor mutedText() {
    return QColor(0xFF9E9E9E);
}

QString AppTheme::styleSheet(const ThemeData& theme) {
    const ColorScheme& c = theme.colors;
    const QString border = cardBorder(theme).name().toUpper();
    // QString::arg fills the lowest-numbered markers still left, so the chain fills %1 to %4, then
    // %5 (the corner radius), then %6 to %9, then %10 to %14, even though %12 appears earlier in
    // the text than %6.
    return QStringLiteral(
               "QWidget#customAppBar { background: %1; }"
               "QLabel#customAppBarTitle { font-size: 18px; font-weight: 500; color: %2; }"
               "QFrame[card=\"true\"], QPushButton[card=\"true\"] { background: %3;"
               " border: 1px solid %4; border-radius: %5px; text-align: left; padding: 0; }"
               "QFrame[card=\"true\"][tone=\"error\"] { background: %12; border-color: %12; }"
               "QPushButton[card=\"true\"]:hover { border-color: %6; }"
               "QPushButton[card=\"true\"]:focus { border: 2px solid %6; }"
               "QPushButton[primary=\"true\"] { background: %6; color: %7; border: none;"
               " border-radius: 20px; padding: 10px 24px; font-weight: 600; }"
               "QPushButton[primary=\"true\"]:disabled { background: %4; color: %14; }"
               "QPushButton[secondary=\"true\"] { background: transparent; color: %6;"
               " border: 1px solid %6; border-radius: 20px; padding: 10px 24px;"
               " font-weight: 600; }"
               "QLabel#bottomMessage { background: %8; color: %9; border-radius: 4px;"
               " padding: 12px 16px; }"
               "QLabel[textRole=\"error\"] { color: %10; }"
               "QLabel[textRole=\"primary\"] { color: %6; }"
               "QLabel[textRole=\"secondary\"] { color: %11; }"
               "QLabel[textRole=\"muted\"] { color: %13; }"
               "QLabel[textRole=\"title\"] { font-size: 20px; font-weight: 500; }"
               "QLabel[textRole=\"body\"] { font-size: 16px; }")
               .arg(theme.headerBackground.name(), c.onBackground.name(), c.surface.name(), border)
               .arg(theme.cardCornerRadius)
               .arg(c.primary.name(), c.onPrimary.name(), theme.isDark ? "#E0E0E0" : "#323232",
                    theme.isDark ? "#121212" : "#FFFFFF")
               .arg(c.error.name(), c.secondary.name(), c.errorContainer.name(),
                    mutedText().name().toUpper(), theme.disabled.name()) +
           fieldRules(theme) + tabRules(theme);
}

const ThemeData& AppTheme::current() {
    // Before any apply the pointer is null, so callers get the light theme.
    return appliedTheme != nullptr ? *appliedTheme : lightTheme();
}

void AppTheme::apply(QApplication& application, const ThemeData& theme) {
    appliedTheme = &theme;
    application.setPalette(paletteFor(theme));
    // A palette registered under the class name "QSlider" applies only to sliders and their
    // subclasses; the call before it sets the palette for everything else.
    application.setPalette(sliderPalette(theme), "QSlider");
    // The style sheet is set last, after both palettes.
    application.setStyleSheet(styleSheet(theme));
}

}  // namespace trainer
