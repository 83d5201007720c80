/*
 * Measures contrast from relative luminance: each channel is linearised, weighted and summed.
 * readableOn walks the HSL lightness one step at a time until that ratio is reached.
 */
#include "app/widgets/contrast.h"

#include <algorithm>
#include <cmath>

namespace trainer {
namespace {

constexpr float kLightnessStep = 0.02f;

double linear(double channel) {
    // Removes the sRGB gamma; below 0.04045 the curve is a straight line.
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& colour) {
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

}  // namespace

double contrastRatio(const QColor& first, const QColor& second) {
    const double one = luminance(first);
    const double other = luminance(second);
    // The added 0.05 keeps the ratio finite on black; black against white gives 1.05 / 0.05 = 21.
    return (std::max(one, other) + 0.05) / (std::min(one, other) + 0.05);
}

QColor readableOn(const QColor& colour, const QColor& background, double ratio) {
    // On a dark background the colour grows lighter, on a light one darker.
    const float step = background.lightnessF() < 0.5f ? kLightnessStep : -kLightnessStep;
    float hue = 0, saturation = 0, lightness = 0, alpha = 0;
    colour.getHslF(&hue, &saturation, &lightness, &alpha);
    QColor lifted = colour;
    // Lightness stops at 0 or 1 even if the ratio is not reached, so the result may stay short of
    // it.
    while (contrastRatio(lifted, background) < ratio && lightness > 0.0f && lightness < 1.0f) {
        lightness = std::clamp(lightness + step, 0.0f, 1.0f);
        lifted = QColor::fromHslF(hue, saturation, lightness, alpha);
    }
    return lifted;
}

}  // namespace trainer
