/*
 * Checks the fixed colours of both themes, the brightening used for dark mode and the contrast
 * helpers, then renders real controls to measure that their marks reach kGraphicContrast in the
 * light and the dark theme. The parameterised suites take a named factory per case, build a fresh
 * widget in each theme, lay it into a shown page and read its pixels once events are processed.
 * AppTheme::apply changes the whole application, so the fixtures put the light theme back in their
 * destructors for the tests that follow. The last test changes GTK_THEME and puts its earlier
 * value back.
 */
#include "app/shell/app_theme.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QVBoxLayout>
#include <functional>
#include <memory>
#include <ostream>

#include "app/shell/system_theme.h"
#include "app/widgets/contrast.h"
#include "app/widgets/icon_button.h"
#include "app/widgets/push_button.h"
#include "tests/app/support/widget_probes.h"

namespace trainer {
namespace {

TEST(AppTheme, DarkThemeBrightensPrimaryAndSecondary) {
    // rgba() packs alpha into the top byte, so the leading FF in every expected value here asks
    // for a fully opaque colour.
    EXPECT_EQ(AppTheme::darkTheme().colors.primary.rgba(), 0xFF8AA4CBu);
    EXPECT_EQ(AppTheme::darkTheme().colors.secondary.rgba(), 0xFFFFCAA8u);
    EXPECT_EQ(AppTheme::darkTheme().colors.surface.rgba(), 0xFF1E1E1Eu);
    EXPECT_EQ(AppTheme::darkTheme().colors.background.rgba(), 0xFF121212u);
    // In the dark theme the header expects the same value as the page background.
    EXPECT_EQ(AppTheme::darkTheme().headerBackground.rgba(), 0xFF121212u);
}

TEST(AppTheme, LightThemeColours) {
    const ThemeData& light = AppTheme::lightTheme();
    EXPECT_FALSE(light.isDark);
    EXPECT_EQ(light.colors.primary.rgba(), 0xFF4A6FA5u);
    EXPECT_EQ(light.colors.secondary.rgba(), 0xFFFF8C42u);
    EXPECT_EQ(light.colors.error.rgba(), 0xFFB00020u);
    EXPECT_EQ(light.headerBackground.rgba(), 0xFFFAFAFAu);
    EXPECT_EQ(light.cardCornerRadius, 12);
    EXPECT_TRUE(light.centerHeaderTitle);
}

TEST(AppTheme, BrighteningClampsAndKeepsAlpha) {
    // White cannot get brighter: the channels must stay at their maximum and not wrap round.
    EXPECT_EQ(AppTheme::brightenForDarkMode(QColor(0xFFFFFFFF)).rgba(), 0xFFFFFFFFu);
    // Brightening touches only the colour channels, so the half-transparent alpha of 0x80 must
    // come through as it was.
    EXPECT_EQ(AppTheme::brightenForDarkMode(QColor::fromRgba(0x80000000)).alpha(), 0x80);
}

// The ratio spans 21 for black on white down to 1 for a colour against itself.
TEST(Contrast, RatiosAsTheGuidelinesMeasureThem) {
    EXPECT_NEAR(contrastRatio(Qt::black, Qt::white), 21.0, 0.01);
    EXPECT_NEAR(contrastRatio(QColor(0xFF767676), Qt::white), 4.54, 0.01);
    EXPECT_DOUBLE_EQ(contrastRatio(QColor(0xFF4A6FA5), QColor(0xFF4A6FA5)), 1.0);
    const QColor blue = QColor::fromRgba(0xFF0000C8);
    EXPECT_EQ(readableOn(blue, Qt::white), blue) << "already stands out";
    // Against a dark ground readableOn must return a different colour that reaches
    // kGraphicContrast while keeping the hue of the one given.
    const QColor lifted = readableOn(blue, QColor(0xFF121212));
    EXPECT_GE(contrastRatio(lifted, QColor(0xFF121212)), kGraphicContrast);
    EXPECT_EQ(lifted.hue(), blue.hue());
}

// One control of a form, as a fresh install shows it: nothing checked, nothing typed.
struct EmptyControl {
    const char* name;
    // Returns a new widget with no parent; the test's layout hands it to the page, which deletes
    // it at the end of each theme's pass.
    std::function<QWidget*()> make;
};

// Lets gtest print a parameter by its name in failure messages.
std::ostream& operator<<(std::ostream& out, const EmptyControl& control) {
    return out << control.name;
}

class FieldEdgeTest : public ::testing::TestWithParam<EmptyControl> {
protected:
    // Runs after every case, so even when the loop ended on the dark theme the next test starts
    // from the light one.
    ~FieldEdgeTest() override { AppTheme::apply(*qApp, AppTheme::lightTheme()); }
};

TEST_P(FieldEdgeTest, EdgeStandsOutFromTheBackgroundAndTheSurfaceInBothThemes) {
    for (const ThemeData* theme : {&AppTheme::lightTheme(), &AppTheme::darkTheme()}) {
        SCOPED_TRACE(theme->isDark ? "dark" : "light");
        AppTheme::apply(*qApp, *theme);
        QWidget page;
        auto* column = new QVBoxLayout(&page);
        QWidget* control = GetParam().make();
        // The edge of a field at rest: a focused one would show its text cursor instead.
        control->setFocusPolicy(Qt::NoFocus);
        column->addWidget(control);
        page.resize(200, 80);
        page.show();
        QApplication::processEvents();
        // The control is empty, so the pixel farthest in contrast from the background is taken as
        // its edge; it is then checked against both grounds.
        const QColor edge = testing::mostContrastingPixel(*control, theme->colors.background);
        EXPECT_GE(contrastRatio(edge, theme->colors.background), kGraphicContrast)
            << edge.name().toStdString();
        EXPECT_GE(contrastRatio(edge, theme->colors.surface), kGraphicContrast)
            << edge.name().toStdString();
    }
}

// The name generator turns each factory's name into the case name, such as
// EmptyControls/FieldEdgeTest.EdgeStandsOut…/CheckBox.
INSTANTIATE_TEST_SUITE_P(
    EmptyControls, FieldEdgeTest,
    ::testing::Values(EmptyControl{"RadioButton", [] { return new QRadioButton; }},
                      EmptyControl{"CheckBox", [] { return new QCheckBox; }},
                      EmptyControl{"SwitchedOffRadioButton",
                                   [] {
                                       // A switched-off radio button must keep a visible edge too.
                                       auto* radio = new QRadioButton;
                                       radio->setEnabled(false);
                                       return radio;
                                   }},
                      EmptyControl{"LineEdit", [] { return new QLineEdit; }},
                      EmptyControl{"PlainTextEdit", [] { return new QPlainTextEdit; }}),
    [](const auto& info) { return std::string(info.param.name); });

// A kind of button as the screens make it.
struct ButtonKind {
    const char* name;
    std::function<QWidget*()> make;
};

std::ostream& operator<<(std::ostream& out, const ButtonKind& kind) {
    return out << kind.name;
}

// Puts the light theme back, as the other tests expect it.
class ThemedTest : public ::testing::Test {
protected:
    ~ThemedTest() override { AppTheme::apply(*qApp, AppTheme::lightTheme()); }
};

// Joins the theme-restoring base with the parameter, which a plain TEST_P fixture would not have.
class SwitchedOffButtonTest : public ThemedTest,
                              public ::testing::WithParamInterface<ButtonKind> {};

TEST_P(SwitchedOffButtonTest, ReadsApartFromAWorkingOneAndStillReadsInBothThemes) {
    for (const ThemeData* theme : {&AppTheme::lightTheme(), &AppTheme::darkTheme()}) {
        SCOPED_TRACE(theme->isDark ? "dark" : "light");
        AppTheme::apply(*qApp, *theme);
        QWidget page;
        auto* row = new QHBoxLayout(&page);
        QWidget* off = GetParam().make();
        // Both come from the same factory, so the two differ only in being switched off or not.
        QWidget* working = GetParam().make();
        off->setEnabled(false);
        row->addWidget(off);
        row->addWidget(working);
        page.resize(300, 80);
        page.show();
        QApplication::processEvents();
        // Gives two ratios: the switched-off button against the working one, and against the
        // background.
        const testing::SwitchedOffLook look =
            testing::switchedOffLook(*off, *working, theme->colors.background);
        EXPECT_GE(look.fromWorking, kGraphicContrast) << "looks like the working one";
        EXPECT_GE(look.fromGround, kGraphicContrast) << "can no longer be read";
    }
}

INSTANTIATE_TEST_SUITE_P(
    ButtonKinds, SwitchedOffButtonTest,
    ::testing::Values(ButtonKind{"Text", [] { return new PushButton("Save"); }},
                      ButtonKind{"Glyph", [] { return new IconButton(Icon::Remove); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ThemedTest, SwitchedOffMainActionKeepsItsTextLegibleOnItsGrey) {
    for (const ThemeData* theme : {&AppTheme::lightTheme(), &AppTheme::darkTheme()}) {
        SCOPED_TRACE(theme->isDark ? "dark" : "light");
        AppTheme::apply(*qApp, *theme);
        // The button is shown as its own top-level window; the unique_ptr deletes it at the end of
        // each pass.
        auto button = std::make_unique<PushButton>("Save");
        button->setProperty("primary", true);
        button->setEnabled(false);
        // With a fixed 240 by 40 size, pixel (20, 20) sits halfway down, near the left end and far
        // from the centred text.
        button->setFixedSize(240, 40);
        button->show();
        QApplication::processEvents();
        // The rounded end of the button, away from its text, shows its fill.
        const QColor fill = button->grab().toImage().pixelColor(20, 20);
        // The text is taken as the pixel that differs most from the fill.
        const QColor text = testing::mostContrastingPixel(*button, fill);
        EXPECT_GE(contrastRatio(text, fill), kGraphicContrast)
            << text.name().toStdString() << " on " << fill.name().toStdString();
    }
}

TEST(SystemTheme, FollowsTheGtkThemeVariantWhenOneIsNamed) {
    const QByteArray saved = qgetenv("GTK_THEME");
    const SystemTheme systemTheme;
    qputenv("GTK_THEME", "Adwaita:dark");
    // The same object is asked after each change, so the test passes only if prefersDark reads
    // GTK_THEME when called, not when constructed.
    EXPECT_TRUE(systemTheme.prefersDark());
    qputenv("GTK_THEME", "Adwaita");
    EXPECT_FALSE(systemTheme.prefersDark());
    // qgetenv gives a null array when the variable was unset, which tells unset apart from set to
    // empty and decides between removing and restoring it.
    if (saved.isNull()) {
        qunsetenv("GTK_THEME");
    } else {
        qputenv("GTK_THEME", saved);
    }
}

}  // namespace
}  // namespace trainer
