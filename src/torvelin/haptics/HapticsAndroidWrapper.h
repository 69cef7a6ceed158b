#pragma once

#include "engine/services/NativeBridge.h"
#include "torvelin/haptics/IHapticsWrapper.h"

namespace Torvelin {

/// Vibrates through Android's vibration service. Whatever cannot be reached throws std::runtime_error, and is tried
/// again at the next request.
class HapticsAndroidWrapper final : public IHapticsWrapper {
public:
    static int GetApiLevel();

    void CreateEngine() override { Initialize(); }
    void PlayPreset(HapticPreset preset) override;
    void PlayContinuous(float intensity, float sharpness) override;
    void UpdateContinuous(float intensityMult, float sharpnessAdd) override;
    void StopContinuous() override { StopVibration(); }
    void PauseContinuous() override { StopVibration(); }
    void ResumeContinuous() override { PlayContinuous(_currentIntensity, _currentSharpness); }

    void Initialize();
    /// `amplitude` is 1..255.
    void AndroidOneShotVibration(std::int64_t milliseconds, int amplitude);
    /// `durations` alternate pause and vibration, in milliseconds. `repeat` is the index to go on from, or -1.
    void AndroidWaveformVibration(const std::vector<std::int64_t>& durations, int repeat);
    void StopVibration();
    bool HasVibrator() { return CallVibrator("hasVibrator").As<bool>(); }
    bool HasAmplitudeControl() { return CallVibrator("hasAmplitudeControl").As<bool>(); }

private:
    void InitMainActivity();
    void InitVibration();
    /// Initialises first when no vibrator is held.
    Engine::NativeValue CallVibrator(std::string_view method, const Engine::NativeBridge::Arguments& arguments = {});
    void VibrateWithEffect(std::string_view factory, const Engine::NativeBridge::Arguments& arguments);

    Engine::NativeHandle _playerClassHandle;
    Engine::NativeHandle _currentActivity;
    Engine::NativeHandle _vibrationEffect;
    Engine::NativeHandle _androidVibrator;
    float _currentIntensity = 0.0f;
    float _currentSharpness = 0.0f;
    bool _isActivityInitialized = false;
    bool _isVibroInitialized = false;
};

} // namespace Torvelin
