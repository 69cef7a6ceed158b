/*
 * Checks which native Android calls each haptic request leads to. A recording bridge replaces the
 * native side, writes every call down as text, and lets a test choose the API level or make a
 * class or method unavailable. The fixture starts the haptics through the initializer, and the
 * tests then compare the calls recorded since the last look.
 */
#include "torvelin/haptics/Haptics.h"

#include "engine/scene/Time.h"
#include "support/EngineTest.h"
#include "support/RecordingBridge.h"
#include "torvelin/haptics/HapticCurves.h"
#include "torvelin/haptics/HapticsInitializer.h"
#include "torvelin/values/ReferenceValues.h"

using namespace Engine;
using namespace Torvelin;

namespace {

class HapticsTest : public Testing::EngineTest {
protected:
    void StartUp(bool isOn = true)
    {
        const Ref<HapticsInitializer> initializer = HapticsInitializer::Instance();
        initializer->IsHapticsOn = &Assets::Add<BoolRef>("IsHapticsOn", isOn);
        initializer->UpdateHapticsOn();
        Step();
        // Calls made while starting up are discarded, so that a test sees just its own.
        Bridge.Calls.clear();
    }

    /// The calls since the last time, in one line.
    std::string TakeCalls()
    {
        std::string line;
        // The exchange leaves the bridge's list empty, so the next look starts from nothing.
        for (const std::string& call : std::exchange(Bridge.Calls, {})) {
            line += call + ";";
        }
        return line;
    }

    const std::string GetVibrator = "getSystemService(vibrator);";
    Testing::RecordingBridge& Bridge = NativeBridge::Install<Testing::RecordingBridge>();
};

TEST_F(HapticsTest, PresetsUseEffectsFromTheirApiLevelOnAndPlainCallsBelow)
{
    // Single pulses use an effect with duration and strength from level 26 on, and below that a
    // duration alone: medium is (75, 120) at 26 but 75 at 25. Patterns still go out as plain calls
    // at 26 and as waveforms at 27.
    const struct {
        int ApiLevel;
        HapticPreset Preset;
        const char* Calls;
    } cases[] = {
        {26, HapticPreset::LightImpact, "createOneShot(40, 40);vibrate(effect);"},
        {26, HapticPreset::MediumImpact, "createOneShot(75, 120);vibrate(effect);"},
        {25, HapticPreset::MediumImpact, "vibrate(75);"},
        {33, HapticPreset::HeavyImpact, "createOneShot(90, 255);vibrate(effect);"},
        {33, HapticPreset::Soft, "createOneShot(60, 60);vibrate(effect);"},
        {33, HapticPreset::Rigid, "createOneShot(30, 255);vibrate(effect);"},
        {26, HapticPreset::Success, "vibrate([30, 140, 30, 140], -1);"},
        {27, HapticPreset::Warning, "createWaveform([50, 100, 50, 100, 50, 100], -1);vibrate(effect);"},
        {27, HapticPreset::Failure, "createWaveform([50, 500, 50, 500], -1);vibrate(effect);"},
    };
    StartUp();
    for (const auto& c : cases) {
        // The level changes without a new start, so it has to be looked up at each trigger.
        Bridge.ApiLevel = c.ApiLevel;
        Haptics::Trigger(c.Preset);
        EXPECT_EQ(TakeCalls(), GetVibrator + c.Calls);
    }

    // The eight presets above are the known ones. Any other value must end before the vibrator is
    // even requested.
    Haptics::Trigger(static_cast<HapticPreset>(8));
    EXPECT_EQ(TakeCalls(), "");
}

TEST_F(HapticsTest, NothingVibratesWhileSwitchedOff)
{
    StartUp(false);
    Haptics::Trigger(HapticPreset::HeavyImpact);
    EXPECT_EQ(TakeCalls(), "");
}

TEST_F(HapticsTest, WhatCannotBeReachedIsReportedAndTriedAgain)
{
    Bridge.Missing = {std::string(NativeBridge::PLAYER_CLASS)};
    StartUp();
    EXPECT_TRUE(TakeError("player class"));

    const std::pair<const char*, const char*> cases[] = {
        {"currentActivity", "current activity"},
        {"android.os.VibrationEffect", "Cannot find 'android.os.VibrationEffect' class"},
        {"getSystemService", "Cannot getSystemService vibrator"},
    };
    for (const auto& [missing, message] : cases) {
        // Each round makes the previous item available again and withholds another. Had an earlier
        // failure been remembered, the message would not match the new one.
        Bridge.Missing = {missing};
        Guarded(nullptr, [] { Haptics::Trigger(HapticPreset::Soft); });
        EXPECT_TRUE(TakeError(message)) << missing;
    }

    // Level 25 does without the effect class, so its absence no longer matters and the 60
    // milliseconds of Soft go out as a plain call.
    Bridge.Missing = {"android.os.VibrationEffect"};
    Bridge.ApiLevel = 25;
    Haptics::Trigger(HapticPreset::Soft);
    EXPECT_EQ(Bridge.Calls.back(), "vibrate(60)");
}

TEST_F(HapticsTest, TheBackEndsContinuousVibrationRepeatsUntilCancelled)
{
    StartUp();
    Bridge.ApiLevel = 25;
    IHapticsWrapper& backEnd = **Haptics::CurrentWrapper;

    backEnd.PlayContinuous(1.0f, 0.5f);
    EXPECT_EQ(TakeCalls(), GetVibrator + "vibrate([51000], 0);");
    // An update cancels the running vibration and starts another. The final 0 repeats the pattern
    // from its first entry, whereas the presets pass -1 to play once.
    backEnd.UpdateContinuous(1.0f, 0.5f);
    EXPECT_EQ(TakeCalls(), "cancel();" + GetVibrator + "vibrate([25500], 0);");
}

TEST_F(HapticsTest, ACurveBlocksAnotherForItsDurationOfRealTime)
{
    StartUp();
    auto& curve = Assets::Add<HapticCurve>("Rumble");
    curve.Duration = 0.5f;
    Time::SetScale(0);

    curve.Trigger();
    RunFor(0.4f);
    curve.Trigger();
    EXPECT_TRUE(TakeLog(LogLevel::Warning, "Haptic Curve is already playing"));
    // 0.6 seconds after the first trigger the curve is over. Had the refused second trigger
    // restarted it, it would run until 0.9.
    RunFor(0.2f);
    EXPECT_FALSE(HapticCurvePlayer::IsPlaying());
    EXPECT_EQ(TakeCalls(), "");
}

} // namespace
