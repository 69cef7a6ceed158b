#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Curve.h"
#include "engine/core/Static.h"
#include "torvelin/haptics/Haptics.h"

namespace Torvelin {

/// An authored vibration that changes over time.
class HapticCurve final : public Engine::Asset {
public:
    float Duration = 0.0f;   ///< Seconds of real time.
    Engine::Curve Intensity; ///< Over 0..1 of the duration.
    Engine::Curve Sharpness;

    void Trigger() const { Haptics::PlayCurve(*this); }
};

/// An authored steady vibration.
class HapticContinuous final : public Engine::Asset {
public:
    float Intensity = 0.0f;
    float Sharpness = 0.0f;

    void Trigger() const { Haptics::PlayContinuous(Intensity, Sharpness); }
    void Stop() const { Haptics::StopContinuous(); }
};

/// Times one haptic curve at a time. Its values go to the continuous vibration, so nothing is felt while that is off.
class HapticCurvePlayer {
public:
    static constexpr int FRAME_COUNT_PER_REFRESH = 10;

    static bool IsPlaying() { return _playback->IsPlaying; }
    /// Ignored, with a warning, while another plays.
    static void PlayCurve(const HapticCurve& curve);
    static void TickTimer(float deltaTime);
    static float NormalizedTime();
    static float GetIntensity();
    static float GetSharpness();
    static void StartVibration();
    static void RefreshParameters();

private:
    struct Playback {
        const HapticCurve* Curve;
        float Timer;
        int FrameCount;
        bool IsPlaying;
    };

    static const HapticCurve& CurrentCurve();

    static inline Engine::Static<Playback> _playback;
};

} // namespace Torvelin
