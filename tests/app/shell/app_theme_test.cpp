#include "app/shell/app_theme.h"

#include <gtest/gtest.h>

#include "app/shell/system_theme.h"

namespace trainer {
namespace {

TEST(AppTheme, DarkThemeBrightensPrimaryAndSecondary) {
    EXPECT_EQ(AppTheme::darkTheme().colors.primary.rgba(), 0xFF8AA4CBu);
    EXPECT_EQ(AppTheme::darkTheme().colors.secondary.rgba(), 0xFFFFCAA8u);
    EXPECT_EQ(AppTheme::darkTheme().colors.surface.rgba(), 0xFF1E1E1Eu);
    EXPECT_EQ(AppTheme::darkTheme().colors.background.rgba(), 0xFF121212u);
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
    EXPECT_EQ(AppTheme::brightenForDarkMode(QColor(0xFFFFFFFF)).rgba(), 0xFFFFFFFFu);
    EXPECT_EQ(AppTheme::brightenForDarkMode(QColor::fromRgba(0x80000000)).alpha(), 0x80);
}

TEST(SystemTheme, FollowsTheGtkThemeVariantWhenOneIsNamed) {
    const QByteArray saved = qgetenv("GTK_THEME");
    const SystemTheme systemTheme;
    qputenv("GTK_THEME", "Adwaita:dark");
    EXPECT_TRUE(systemTheme.prefersDark());
    qputenv("GTK_THEME", "Adwaita");
    EXPECT_FALSE(systemTheme.prefersDark());
    if (saved.isNull()) {
        qunsetenv("GTK_THEME");
    } else {
        qputenv("GTK_THEME", saved);
    }
}

}  // namespace
}  // namespace trainer
