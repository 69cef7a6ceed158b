/*
 * Three animations work on the object's one local scale. ScaleFromZero grows it from a collapsed
 * scale after a delay, SineWaveScale repeats a sequence around a captured scale, and PunchScaleFx
 * jolts it from a resting scale. Beside a ScaleFromZero, the wave first starts when OnGrowComplete
 * fires.
 */
#include "torvelin/decoration/ScaleEffects.h"

#include "engine/core/Random.h"

using namespace Engine;

namespace Torvelin {

namespace {

constexpr float ZERO_SCALE_SQUARED = 1e-10f;
constexpr int PUNCH_VIBRATO = 7;
constexpr float PUNCH_ELASTICITY = 0.4f;

} // namespace

void ScaleFromZero::Created()
{
    _originalScale = InheritGrownScale ? GetTransform().LocalScale() : GrownScale;
    // An axis that is not chosen keeps its full size: with only Y chosen, a scale of (2, 3, 2)
    // grows from (2, 0, 2).
    _zeroScale = {X ? 0.0f : _originalScale.X, Y ? 0.0f : _originalScale.Y, Z ? 0.0f : _originalScale.Z};
}

void ScaleFromZero::Enabled()
{
    // The first enabling leaves the growth to Started, so it does not begin twice.
    if (!_isFirstTime) {
        Grow();
    }
}

void ScaleFromZero::Started()
{
    _isFirstTime = false;
    Grow();
}

void ScaleFromZero::Shrink()
{
    _growth.Kill();
    GetTransform().SetLocalScale(_zeroScale);
}

void ScaleFromZero::Grow()
{
    // Also kills a growth still under way, so two tweens never compete here.
    Shrink();
    _growth = Tweens::Scale(GetTransform(), _originalScale, DurationInSec)
                  .SetDelay(RandomDelay ? Random::Range(MinDelay, MaxDelay) : Delay)
                  .SetEase(EaseType, EaseType == Ease::OutBack ? Overshoot : DEFAULT_OVERSHOOT)
                  .SetOwner(*this)
                  .OnComplete([this] { OnGrowComplete.Invoke(); });
}

void SineWaveScale::Created()
{
    const Vector3 scale = GetTransform().LocalScale();
    // Factors applied to a scale near zero would show nothing, so one takes its place.
    _initialScale = scale.SqrLength() < ZERO_SCALE_SQUARED ? Vector3::One() : scale;
    if (const Ref<ScaleFromZero> growth = GetComponent<ScaleFromZero>()) {
        growth->OnGrowComplete.Connect(*this, &SineWaveScale::Initialize);
    } else {
        Initialize();
    }
}

void SineWaveScale::Disabled() { Tweens::Kill(GetTransform()); }

void SineWaveScale::Initialize()
{
    GetTransform().SetLocalScale(_initialScale);
    RunCycle();
}

void SineWaveScale::RunCycle()
{
    // With a ScaleFactor of 0.1 and no random share, the scale goes to 0.9 and then 1.1 of the
    // captured one. Each cycle draws its own values.
    const float small = ScaleFactor + Random::Range(0.0f, RandomScaleFactor);
    const float big = ScaleFactor + Random::Range(0.0f, RandomScaleFactor);
    const float duration = ScaleTime * (1.0f + Random::Range(-RandomSpeedFactor, RandomSpeedFactor));
    const auto scaleBy = [this, duration](float factor) {
        return Tweens::Scale(GetTransform(), _initialScale * factor, duration).SetEase(Ease::InOutSine);
    };
    Tweens::NewSequence(GetTransform())
        .Append(scaleBy(1.0f - small))
        .Append(scaleBy(1.0f + big))
        .SetOwner(*this)
        .OnComplete([this] { RunCycle(); });
}

Vector3 PunchScaleFx::RestingScale()
{
    if (!std::exchange(_hasAutoOriginalScale, true)) {
        _autoOriginalScale = GetTransform().LocalScale();
    }
    return AutoOriginalScale ? _autoOriginalScale : OriginalScale;
}

void PunchScaleFx::TriggerFx()
{
    _scaleTween.Kill();
    // A punch cut short leaves the scale off its rest; without this reset the next one would start
    // from there.
    GetTransform().SetLocalScale(RestingScale());
    _scaleTween =
        Tweens::PunchScale(GetTransform(), Vector3::One() * PunchScale, Duration, PUNCH_VIBRATO, PUNCH_ELASTICITY);
}

} // namespace Torvelin
