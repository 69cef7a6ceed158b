/*
 * Maps the share of time that has passed to the share of the way covered. `Eased` settles the ends
 * first and then picks a curve. Sine, quad, cubic and back are reshaped by `Out` and `InOut`;
 * elastic, bounce and circ are computed directly.
 */
#include "engine/tween/Ease.h"

#include "engine/core/Math.h"

namespace Engine {

namespace {

constexpr float DEFAULT_ELASTIC_PERIOD = 0.3f;

// Each family is given by its "in" form; the other two are that one mirrored, and both halves joined.

float Sine(float t) { return 1.0f - std::cos(t * PI * 0.5f); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }

auto Back(float overshoot)
{
    return [overshoot](float t) { return t * t * (t + overshoot * (t - 1.0f)); };
}

float Out(auto in, float t) { return 1.0f - in(1.0f - t); }
// `InOut(Quad, 0.75)` takes `Out` at 0.5, which is 0.75, and gives 0.5 + 0.375 = 0.875.
float InOut(auto in, float t) { return t < 0.5f ? in(2.0f * t) * 0.5f : 0.5f + Out(in, 2.0f * t - 1.0f) * 0.5f; }

float OutElastic(float t, float amplitude, float period)
{
    // Below 1 the arcsine would have no answer. With it the sine starts at -1 / swing, so the
    // curve begins at exactly 0.
    const float swing = std::max(amplitude, 1.0f);
    const float phase = t * 2.0f * PI / (period > 0.0f ? period : DEFAULT_ELASTIC_PERIOD) - std::asin(1.0f / swing);
    return 1.0f + swing * std::exp2(-10.0f * t) * std::sin(phase);
}

/// A fall, then three bounces, each half as long and a quarter as high as the one before.
float OutBounce(float t)
{
    // Starts at the top of the first arch, hence the fall. At t = 0.5 the time is 2.375; less the
    // first arch of 2 it is 0.375 in an arch of width 1, which gives about 0.766.
    float time = t * 2.75f + 1.0f;
    float halfWidth = 1.0f;
    while (time > 2.0f * halfWidth && halfWidth > 0.125f) {
        time -= 2.0f * halfWidth;
        halfWidth *= 0.5f;
    }
    return 1.0f - time * (2.0f * halfWidth - time);
}

} // namespace

float Eased(Ease ease, float t, float overshoot, float period)
{
    // Makes the ends exact, which the elastic curve would miss slightly. The negated test also
    // catches NaN.
    if (!(t > 0.0f && t < 1.0f)) {
        return Clamp01(t);
    }
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InSine:
        return Sine(t);
    case Ease::OutSine:
        return Out(Sine, t);
    case Ease::InOutSine:
        return InOut(Sine, t);
    case Ease::InQuad:
        return Quad(t);
    case Ease::OutQuad:
        return Out(Quad, t);
    case Ease::InOutQuad:
        return InOut(Quad, t);
    case Ease::InCubic:
        return Cubic(t);
    case Ease::OutCubic:
        return Out(Cubic, t);
    case Ease::InOutCubic:
        return InOut(Cubic, t);
    case Ease::InBack:
        return Back(overshoot)(t);
    case Ease::OutBack:
        return Out(Back(overshoot), t);
    case Ease::InOutBack:
        return InOut(Back(overshoot), t);
    case Ease::OutElastic:
        return OutElastic(t, overshoot, period);
    case Ease::OutBounce:
        return OutBounce(t);
    case Ease::OutCirc:
        return std::sqrt(t * (2.0f - t));
    }
    return t;
}

} // namespace Engine
