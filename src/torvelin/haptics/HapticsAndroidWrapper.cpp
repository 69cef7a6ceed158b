#include "torvelin/haptics/HapticsAndroidWrapper.h"

#include "engine/core/Math.h"

using namespace Engine;

namespace Torvelin {

namespace {

constexpr int ONE_SHOT_EFFECT_API_LEVEL = 26;
constexpr int WAVEFORM_EFFECT_API_LEVEL = 27;
constexpr int PLAY_ONCE = -1;

} // namespace

int HapticsAndroidWrapper::GetApiLevel()
{
    NativeBridge& bridge = NativeBridge::Current();
    return bridge.GetStatic(bridge.FindClass("android.os.Build$VERSION"), "SDK_INT").As<int>();
}

void HapticsAndroidWrapper::Initialize()
{
    InitMainActivity();
    InitVibration();
}

void HapticsAndroidWrapper::InitMainActivity()
{
    if (_currentActivity) {
        return;
    }
    NativeBridge& bridge = NativeBridge::Current();
    const NativeHandle playerClass = bridge.FindClass(NativeBridge::PLAYER_CLASS);
    if (!playerClass) {
        throw std::runtime_error("Cannot reach the player class");
    }
    _currentActivity = bridge.GetStatic(playerClass, "currentActivity").As<NativeHandle>();
    if (!_currentActivity) {
        throw std::runtime_error("Cannot get the current activity");
    }
}

void HapticsAndroidWrapper::InitVibration()
{
    NativeBridge& bridge = NativeBridge::Current();
    if (const NativeHandle effectClass = bridge.FindClass("android.os.VibrationEffect")) {
        _vibrationEffect = effectClass;
    } else if (GetApiLevel() >= ONE_SHOT_EFFECT_API_LEVEL) { // Older devices have no such class, and need none.
        throw std::runtime_error("Cannot find 'android.os.VibrationEffect' class, please check your AndroidManifest "
                                 "for uses - permission android: name = 'android.permission.VIBRATE'");
    }
    const auto vibrator =
        bridge.Call(_currentActivity, "getSystemService", {std::string("vibrator")}).As<NativeHandle>();
    if (!vibrator) {
        throw std::runtime_error("Cannot getSystemService vibrator");
    }
    _androidVibrator = vibrator;
}

void HapticsAndroidWrapper::PlayPreset(HapticPreset preset)
{
    switch (preset) {
    case HapticPreset::LightImpact:
        return AndroidOneShotVibration(40, 40);
    case HapticPreset::MediumImpact:
        return AndroidOneShotVibration(75, 120);
    case HapticPreset::HeavyImpact:
        return AndroidOneShotVibration(90, 255);
    case HapticPreset::Soft:
        return AndroidOneShotVibration(60, 60);
    case HapticPreset::Rigid:
        return AndroidOneShotVibration(30, 255);
    case HapticPreset::Success:
        return AndroidWaveformVibration({30, 140, 30, 140}, PLAY_ONCE);
    case HapticPreset::Warning:
        return AndroidWaveformVibration({50, 100, 50, 100, 50, 100}, PLAY_ONCE);
    case HapticPreset::Failure:
        return AndroidWaveformVibration({50, 500, 50, 500}, PLAY_ONCE);
    }
}

void HapticsAndroidWrapper::PlayContinuous(float intensity, float sharpness)
{
    _currentIntensity = intensity;
    _currentSharpness = sharpness;
    AndroidWaveformVibration({TruncateToInt(100.0f / sharpness * 255.0f)}, 0);
}

void HapticsAndroidWrapper::UpdateContinuous(float intensityMult, float sharpnessAdd)
{
    StopVibration();
    PlayContinuous(_currentIntensity * intensityMult, _currentSharpness + sharpnessAdd);
}

void HapticsAndroidWrapper::AndroidOneShotVibration(std::int64_t milliseconds, int amplitude)
{
    Initialize();
    if (GetApiLevel() >= ONE_SHOT_EFFECT_API_LEVEL) {
        VibrateWithEffect("createOneShot", {milliseconds, amplitude});
    } else {
        CallVibrator("vibrate", {milliseconds});
    }
}

void HapticsAndroidWrapper::AndroidWaveformVibration(const std::vector<std::int64_t>& durations, int repeat)
{
    Initialize();
    if (GetApiLevel() >= WAVEFORM_EFFECT_API_LEVEL) {
        VibrateWithEffect("createWaveform", {durations, repeat});
    } else {
        CallVibrator("vibrate", {durations, repeat});
    }
}

void HapticsAndroidWrapper::StopVibration() { CallVibrator("cancel"); }

void HapticsAndroidWrapper::VibrateWithEffect(std::string_view factory, const NativeBridge::Arguments& arguments)
{
    CallVibrator("vibrate", {NativeBridge::Current().CallStatic(_vibrationEffect, factory, arguments)});
}

NativeValue HapticsAndroidWrapper::CallVibrator(std::string_view method, const NativeBridge::Arguments& arguments)
{
    if (!_androidVibrator) {
        Initialize();
    }
    return NativeBridge::Current().Call(_androidVibrator, method, arguments);
}

} // namespace Torvelin
