/*
 * Defines what Haptics and its initializer can ask of a platform, together with an implementation
 * whose calls all do nothing.
 */
#pragma once

#include "torvelin/haptics/HapticPreset.h"

namespace Torvelin {

/// One platform's way to vibrate.
class IHapticsWrapper {
public:
    virtual ~IHapticsWrapper() = default;

    virtual void PlayPreset(HapticPreset preset) = 0;
    virtual void StopContinuous() = 0;
    virtual void PauseContinuous() = 0;
    // Takes no values, so a back end has to remember those of the last PlayContinuous.
    virtual void ResumeContinuous() = 0;
    virtual void PlayContinuous(float intensity, float sharpness) = 0;
    // Relative, unlike PlayContinuous: Android multiplies its stored intensity and adds to its
    // stored sharpness.
    virtual void UpdateContinuous(float intensityMult, float sharpnessAdd) = 0;
    virtual void CreateEngine() = 0;
};

/// The iOS back end: the game does not vibrate there.
class HapticsIosWrapper final : public IHapticsWrapper {
public:
    void PlayPreset(HapticPreset) override {}
    void StopContinuous() override {}
    void PauseContinuous() override {}
    void ResumeContinuous() override {}
    void PlayContinuous(float, float) override {}
    void UpdateContinuous(float, float) override {}
    void CreateEngine() override {}
};

} // namespace Torvelin
