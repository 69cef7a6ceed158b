#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Torvelin {

/// Grows its object in from nothing when it starts, and each time it is enabled again.
class ScaleFromZero final : public Engine::Component {
public:
    Engine::Signal<> OnGrowComplete;
    bool InheritGrownScale = true; ///< Grows to the scale it was created with, not to GrownScale.
    Engine::Vector3 GrownScale = Engine::Vector3::One();
    // The axes that start from zero.
    bool X = true;
    bool Y = true;
    bool Z = true;
    static constexpr float DEFAULT_DURATION = 0.25f;
    float DurationInSec = DEFAULT_DURATION;
    bool RandomDelay = false; ///< Waits MinDelay..MaxDelay in place of Delay.
    float Delay = 0.0f;
    float MinDelay = 0.0f;
    float MaxDelay = 0.0f;
    Engine::Ease EaseType = Engine::Ease::OutBack;
    float Overshoot = Engine::DEFAULT_OVERSHOOT; ///< Of OutBack only.

private:
    void Created() override;
    void Enabled() override;
    void Started() override;
    void Disabled() override { Shrink(); }

    void Shrink();
    void Grow();

    Engine::Vector3 _originalScale;
    Engine::Vector3 _zeroScale;
    Engine::Tween _growth;
    bool _isFirstTime = true;
};

/// Makes its object breathe, from its creation or the end of its ScaleFromZero until it is disabled.
class SineWaveScale final : public Engine::Component {
public:
    float ScaleTime = 1.0f;         ///< Seconds, one way.
    float RandomSpeedFactor = 0.0f; ///< The share by which that time varies.
    float ScaleFactor = 0.1f;       ///< The share by which it shrinks and swells.
    float RandomScaleFactor = 0.0f; ///< Up to so much more.

    void Initialize();

private:
    void Created() override;
    void Disabled() override;

    void RunCycle();

    Engine::Vector3 _initialScale;
};

/// Punches its object's scale when wiring asks.
class PunchScaleFx final : public Engine::Component {
public:
    bool AutoOriginalScale = true; ///< Rests at the scale it started with, not at OriginalScale.
    Engine::Vector3 OriginalScale = Engine::Vector3::One();
    float PunchScale = 0.2f;
    float Duration = 0.53f;

    void TriggerFx();

private:
    void Started() override { RestingScale(); }

    /// Captured on first use, so a punch that comes before the start has one too.
    Engine::Vector3 RestingScale();

    Engine::Vector3 _autoOriginalScale;
    Engine::Tween _scaleTween;
    bool _hasAutoOriginalScale = false;
};

} // namespace Torvelin
