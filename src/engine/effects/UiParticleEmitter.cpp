/*
 * Animates a burst of icons from one clock, without any state for a single icon. Enabling resets
 * the clock and the count of arrivals, Update advances both and sends the signals, and Paint draws
 * the icons still under way at places worked out from their index.
 */
#include "engine/effects/UiParticleEmitter.h"

#include "engine/scene/Time.h"
#include "engine/tween/Ease.h"
#include "engine/ui/UiCanvas.h"

namespace Engine {

namespace {

/// Steps of this angle fill a disc evenly, however many icons there are.
constexpr float GOLDEN_ANGLE = 137.508f * DEG_TO_RAD;
constexpr float SCALE_ON_ARRIVAL = 0.7f;
constexpr float WIND_UP = 0.9f;

} // namespace

UiParticleEmitter::UiParticleEmitter() { SetSize(Vector2{}); }

Vector2 UiParticleEmitter::ParticlePosition(int index) const
{
    const float angle = static_cast<float>(index) * GOLDEN_ANGLE;
    // The root gives each icon an equal share of the area: number 25 of 100 sits at half the
    // radius, not a quarter.
    const float radius = ScatterRadius * std::sqrt(static_cast<float>(index) / static_cast<float>(BurstCount));
    const Vector2 scattered =
        Vector2{std::cos(angle), std::sin(angle)} * (radius * Eased(Ease::OutCubic, _time / ScatterTime));
    if (!AttractorTarget) {
        return scattered;
    }
    const Vector3 target = GetTransform().InverseTransformPoint(AttractorTarget->Position());
    // InBack dips below 0 at first, and the unclamped blend turns that into a short move away from
    // the target.
    return LerpUnclamped(scattered, Vector2{target.X, target.Y}, Eased(Ease::InBack, FlightShare(index), WIND_UP));
}

void UiParticleEmitter::Paint(UiCanvas& canvas) const
{
    if (Icon == nullptr) {
        return;
    }
    const float grown = IconSize * Eased(Ease::OutBack, _time / ScatterTime);
    for (int i = BurstCount - 1; i >= _arrived; --i) {
        const float size = grown * Lerp(1.0f, AttractorTarget ? SCALE_ON_ARRIVAL : 0.0f, FlightShare(i));
        canvas.DrawSprite(*Icon, ParticlePosition(i), {size, size}, Color);
    }
}

void UiParticleEmitter::Enabled()
{
    UiBlock::Enabled();
    _time = 0.0f;
    _arrived = 0;
    _isFinished = false;
}

void UiParticleEmitter::Update()
{
    _time += Time::RealDelta();
    // Icons arrive in index order, so only the next one needs testing. A long frame can land
    // several, and each gets its own signal.
    while (_arrived < BurstCount && FlightShare(_arrived) >= 1.0f) {
        ++_arrived;
        OnParticleArrived.Invoke();
    }
    // The flag is set before the signal goes out, so it fires once for each time the block is
    // enabled.
    if (ParticlesLeft() == 0 && !std::exchange(_isFinished, true)) {
        OnFinished.Invoke();
    }
}

float UiParticleEmitter::FlightShare(int index) const
{
    // With the default times, icon 10 sets off at 0.35 + 0.35 = 0.7 seconds and arrives at 1.2.
    return Clamp01((_time - ScatterTime - Stagger * static_cast<float>(index)) / FlightTime);
}

} // namespace Engine
