/*
 * Colour arithmetic for the run screens: overlay blends each RGB channel linearly and returns an
 * opaque colour, and the theme colours derive from the surface.
 */
#include "app/run/run_colors.h"

#include "app/shell/app_theme.h"

namespace trainer {

QColor overlay(const QColor& fill, const QColor& tint, qreal opacity) {
    const auto mix = [opacity](float under, float over) {
        // For example, a fill channel of 0.2 under a tint channel of 1.0 at opacity 0.25 gives 0.2
        // + 0.8 × 0.25 = 0.4.
        return static_cast<float>(under + (over - under) * opacity);
    };
    return QColor::fromRgbF(mix(fill.redF(), tint.redF()), mix(fill.greenF(), tint.greenF()),
                            mix(fill.blueF(), tint.blueF()));
}

QColor surfaceVariant(const ThemeData& theme) {
    const QColor surface = theme.colors.surface;
    return theme.isDark ? surface.lighter(160) : surface.darker(108);
}

QColor primaryContainer(const ThemeData& theme) {
    return overlay(theme.colors.surface, theme.colors.primary, 0.45);
}

}  // namespace trainer
