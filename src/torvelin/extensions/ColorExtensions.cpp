/*
 * Shades a colour by mixing it toward black or white and then adjusting its value and saturation.
 * The sign of the shade picks the helper, which gets a positive number of steps.
 */
#include "torvelin/extensions/ColorExtensions.h"

#include "engine/core/Math.h"

using namespace Engine;

namespace Torvelin::ColorExtensions {

namespace {

constexpr float STEPS_TO_BLACK = 5.0f;
constexpr float DARK_VALUE_PER_STEP = 0.03f;
constexpr float DARK_SATURATION_PER_STEP = 0.1f;
constexpr float STEPS_TO_WHITE = 4.0f;
constexpr float LIGHT_VALUE_PER_STEP = 0.05f;
constexpr float LIGHT_SATURATION_PER_STEP = 0.085f;

Hsv Darkened(Color color, float steps)
{
    const Hsv original = color.ToHsv();
    Hsv shaded = Lerp(color, Color::Black(), steps / STEPS_TO_BLACK).ToHsv();
    // Measured on the original value: two steps down from 0.5, the mix gives 0.3 and this takes
    // off 0.03 more.
    shaded.V -= original.V * DARK_VALUE_PER_STEP * steps;
    shaded.S += original.S * DARK_SATURATION_PER_STEP * steps;
    return shaded;
}

Hsv Lightened(Color color, float steps)
{
    Hsv shaded = Lerp(color, Color::White(), steps / STEPS_TO_WHITE).ToHsv();
    // Fixed amounts, not shares of the original: two steps add 0.1 here and 0.17 to the
    // saturation.
    shaded.V += LIGHT_VALUE_PER_STEP * steps;
    shaded.S += LIGHT_SATURATION_PER_STEP * steps;
    return shaded;
}

} // namespace

Color GetShadedColor(Color color, float shade)
{
    if (shade == 0.0f) {
        return color.WithAlpha(1.0f);
    }
    return Color::FromHsv(shade < 0.0f ? Darkened(color, -shade) : Lightened(color, shade)).WithAlpha(1.0f);
}

} // namespace Torvelin::ColorExtensions
