/*
 * Passes a shake from a shared asset to the cameras registered with it. Listeners register with
 * their sources while enabled, and Shake hands them the asset's amplitude, frequency and duration,
 * newest first. A listener sets its noise channel to those gains and tweens both back to 0.
 */
#include "torvelin/camera/CameraShake.h"

#include "engine/core/Log.h"
#include "engine/render/VirtualCamera.h"
#include "engine/tween/Tween.h"

using namespace Engine;

namespace Torvelin {

void CameraShakeSource::Shake()
{
    _listeners.CallNewestFirst(
        [this](CameraShakeListener& listener) { listener.OnShake(Amplitude, Frequency, Duration); });
}

void CameraShakeSource::RegisterListener(CameraShakeListener& listener) { _listeners.Add(listener); }

void CameraShakeSource::UnregisterListener(CameraShakeListener& listener) { _listeners.Remove(listener); }

void CameraShakeListener::Created()
{
    _virtualCamera = GetComponent<VirtualCamera>();
    if (!_virtualCamera) {
        Log::Error("A virtual camera is required on this camera shake listener", &GetObject());
        // The noise channel stays empty here, which makes OnShake do nothing.
        return;
    }
    _noiseChannel = _virtualCamera->Noise();
    if (!_noiseChannel) {
        Log::Error("Please make sure there is a valid noise channel on this virtual camera", &GetObject());
    } else if (_noiseChannel->Profile == nullptr) {
        // This case is only logged: the channel is kept, so OnShake still drives its gains.
        Log::Error("Please select the six-dimensional shake noise profile", &GetObject());
    }
}

void CameraShakeListener::Enabled()
{
    for (CameraShakeSource* source : Sources) {
        Require(source, "a shake source").RegisterListener(*this);
    }
}

void CameraShakeListener::Disabled()
{
    for (CameraShakeSource* source : Sources) {
        // Enabled demands a source in every slot; this skips an empty one, so a listener with an
        // unfilled slot can still be disabled.
        if (source) {
            source->UnregisterListener(*this);
        }
    }
}

void CameraShakeListener::OnShake(float amp, float freq, float duration)
{
    if (!_noiseChannel) {
        return;
    }
    // The gains apply in full at once: amplitude 1 and frequency 2 with a duration of 2 both reach
    // 0 together after 2 seconds.
    SetAmplitude(amp);
    SetFrequency(freq);
    Tweens::Value(*this, amp, 0.0f, duration, [this](float gain) { SetAmplitude(gain); });
    Tweens::Value(*this, freq, 0.0f, duration, [this](float gain) { SetFrequency(gain); });
}

void CameraShakeListener::SetAmplitude(float amp) { _noiseChannel->AmplitudeGain = amp; }

void CameraShakeListener::SetFrequency(float freq) { _noiseChannel->FrequencyGain = freq; }

} // namespace Torvelin
