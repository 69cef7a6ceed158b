/*
 * Turns presets into calls on Android's vibrator through NativeBridge. PlayPreset chooses a
 * one-shot or a pattern, and either path runs Initialize before it vibrates. Initialize finds the
 * activity first, because the vibrator service is asked for through it. The API level then decides
 * between building a VibrationEffect and calling the older vibrate overloads with plain durations.
 */
#include "torvelin/haptics/HapticsAndroidWrapper.h"

#include "engine/core/Math.h"
#include "torvelin/haptics/AndroidHapticPresets.h"

using namespace Engine;

namespace Torvelin {

namespace {

// VibrationEffect exists from API level 26 on.
constexpr int ONE_SHOT_EFFECT_API_LEVEL = 26;
// Level 26 itself therefore uses an effect for one-shots and the older overload for patterns.
constexpr int WAVEFORM_EFFECT_API_LEVEL = 27;
// Android takes a repeat index of -1 as no repetition; 0 would loop the pattern from its start.
constexpr int PLAY_ONCE = -1;

} // namespace

int HapticsAndroidWrapper::GetApiLevel()
{
    NativeBridge& bridge = NativeBridge::Current();
    // The dollar sign is Java's binary name for a nested class: VERSION inside Build.
    return bridge.GetStatic(bridge.FindClass("android.os.Build$VERSION"), "SDK_INT").As<int>();
}

void HapticsAndroidWrapper::Initialize()
{
    InitMainActivity();
    InitVibration();
}

void HapticsAndroidWrapper::InitMainActivity()
{
    // Once both handles are held, later calls stop here and the first activity found stays in use.
    if (_playerClassHandle && _currentActivity) {
        return;
    }
    NativeBridge& bridge = NativeBridge::Current();
    const NativeHandle playerClass = bridge.FindClass(NativeBridge::PLAYER_CLASS);
    if (!playerClass) {
        throw std::runtime_error("Cannot reach the player class");
    }
    const auto activity = bridge.GetStatic(playerClass, "currentActivity").As<NativeHandle>();
    if (!activity) {
        throw std::runtime_error("Cannot get the current activity");
    }
    // The members are written only after both lookups have succeeded, so a failure leaves them
    // empty and the next call starts over.
    _playerClassHandle = playerClass;
    _currentActivity = activity;
    _isActivityInitialized = true;
}

void HapticsAndroidWrapper::InitVibration()
{
    NativeBridge& bridge = NativeBridge::Current();
    // This lookup has no early return, so the effect class and the vibrator are fetched again at
    // every Initialize. Without the class, level 25 carries on and level 26 throws.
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
    _isVibroInitialized = true;
}

void HapticsAndroidWrapper::PlayPreset(HapticPreset preset)
{
    const auto playOneShot = [this](AndroidHapticPresets::OneShot shot) {
        AndroidOneShotVibration(shot.Duration, shot.Amplitude);
    };
    // Generic because the patterns are arrays of different lengths, which are copied into the
    // vector that the waveform call takes. Success, for example, waits 30 ms, buzzes 140, waits 30
    // and buzzes 140: 340 ms in all.
    const auto playPattern = [this](const auto& durations) {
        AndroidWaveformVibration({durations.begin(), durations.end()}, PLAY_ONCE);
    };
    switch (preset) {
    case HapticPreset::LightImpact:
        return playOneShot(AndroidHapticPresets::LightImpact);
    case HapticPreset::MediumImpact:
        return playOneShot(AndroidHapticPresets::MediumImpact);
    case HapticPreset::HeavyImpact:
        return playOneShot(AndroidHapticPresets::HeavyImpact);
    case HapticPreset::Soft:
        return playOneShot(AndroidHapticPresets::Soft);
    case HapticPreset::Rigid:
        return playOneShot(AndroidHapticPresets::Rigid);
    case HapticPreset::Success:
        return playPattern(AndroidHapticPresets::Success);
    case HapticPreset::Warning:
        return playPattern(AndroidHapticPresets::Warning);
    case HapticPreset::Failure:
        return playPattern(AndroidHapticPresets::Failure);
    }
}

void HapticsAndroidWrapper::PlayContinuous(float intensity, float sharpness)
{
    // Remembered for ResumeContinuous, which replays these values, and for UpdateContinuous, which
    // works from them.
    _currentIntensity = intensity;
    _currentSharpness = sharpness;
    AndroidWaveformVibration({TruncateToInt(100.0f / sharpness * 255.0f)}, 0);
}

void HapticsAndroidWrapper::UpdateContinuous(float intensityMult, float sharpnessAdd)
{
    StopVibration();
    // PlayContinuous stores the results, so updates build on one another: an intensity of 0.8
    // multiplied by 0.5 twice becomes 0.4 and then 0.2.
    PlayContinuous(_currentIntensity * intensityMult, _currentSharpness + sharpnessAdd);
}

void HapticsAndroidWrapper::AndroidOneShotVibration(std::int64_t milliseconds, int amplitude)
{
    Initialize();
    if (GetApiLevel() >= ONE_SHOT_EFFECT_API_LEVEL) {
        VibrateWithEffect("createOneShot", {milliseconds, amplitude});
    } else {
        // This overload has no place for an amplitude, so Rigid becomes a plain 30 ms buzz at the
        // device's own strength.
        CallVibrator("vibrate", {milliseconds});
    }
}

void HapticsAndroidWrapper::AndroidWaveformVibration(const std::vector<std::int64_t>& durations, int repeat)
{
    Initialize();
    if (GetApiLevel() >= WAVEFORM_EFFECT_API_LEVEL) {
        // No amplitudes are passed, so the pauses and buzzes follow Android's default off and on
        // alternation.
        VibrateWithEffect("createWaveform", {durations, repeat});
    } else {
        CallVibrator("vibrate", {durations, repeat});
    }
}

void HapticsAndroidWrapper::StopVibration()
{
    // A stop may be the first request of all, and then the vibrator has to be fetched before it
    // can be cancelled. That can throw just as a vibration can.
    if (!_androidVibrator) {
        Initialize();
    }
    if (_isVibroInitialized) {
        NativeBridge::Current().Call(_androidVibrator, "cancel", {});
    } else {
        Initialize();
    }
}

void HapticsAndroidWrapper::VibrateWithEffect(std::string_view factory, const NativeBridge::Arguments& arguments)
{
    // The static factory builds the effect, which becomes the only argument of vibrate. Callers
    // must have run Initialize and checked the API level, since older devices hold no effect
    // class.
    CallVibrator("vibrate", {NativeBridge::Current().CallStatic(_vibrationEffect, factory, arguments)});
}

NativeValue HapticsAndroidWrapper::CallVibrator(std::string_view method, const NativeBridge::Arguments& arguments)
{
    // HasVibrator and HasAmplitudeControl come straight here, possibly before anything has been
    // initialised.
    if (!_androidVibrator) {
        Initialize();
    }
    return NativeBridge::Current().Call(_androidVibrator, method, arguments);
}

} // namespace Torvelin
