/*
 * Runs one curve at a time from a shared playback record. PlayCurve fills the record, TickTimer
 * moves the timer and ends the playback, and the getters sample the curve's two tracks at the
 * elapsed share of its duration.
 */
#include "torvelin/haptics/HapticCurves.h"

#include "engine/core/Log.h"

using namespace Engine;

namespace Torvelin {

void HapticCurvePlayer::PlayCurve(const HapticCurve& curve)
{
    if (IsPlaying()) {
        Log::Warning("Haptic Curve is already playing");
        return;
    }
    _playback->Timer = 0.0f;
    // Only the address is kept, so the curve has to outlive its playback.
    _playback->Curve = &curve;
    _playback->IsPlaying = true;
    StartVibration();
}

void HapticCurvePlayer::TickTimer(float deltaTime)
{
    Playback& playback = *_playback;
    if (!playback.IsPlaying) {
        return;
    }
    playback.Timer += deltaTime;
    ++playback.FrameCount;
    // The end is tested before the refresh, so no refresh samples a time past the curve's end.
    if (playback.Timer >= CurrentCurve().Duration) {
        playback.IsPlaying = false;
        playback.Timer = 0.0f;
    } else if (playback.FrameCount >= FRAME_COUNT_PER_REFRESH) {
        playback.FrameCount = 0;
        RefreshParameters();
    }
}

const HapticCurve& HapticCurvePlayer::CurrentCurve() { return Require(_playback->Curve, "a haptic curve"); }

float HapticCurvePlayer::NormalizedTime()
{
    const float duration = CurrentCurve().Duration;
    // PlayCurve samples before the first tick, when a duration of 0 would give 0/0. Otherwise 0.5
    // s into a 2 s curve is 0.25.
    return duration > 0.0f ? _playback->Timer / duration : 0.0f;
}

float HapticCurvePlayer::GetIntensity() { return CurrentCurve().Intensity.Evaluate(NormalizedTime()); }

float HapticCurvePlayer::GetSharpness() { return CurrentCurve().Sharpness.Evaluate(NormalizedTime()); }

void HapticCurvePlayer::StartVibration() { Haptics::PlayContinuous(GetIntensity(), GetSharpness()); }

void HapticCurvePlayer::RefreshParameters() { Haptics::UpdateContinuous(GetIntensity(), GetSharpness()); }

} // namespace Torvelin
