#pragma once

#include "engine/core/Static.h"
#include "torvelin/haptics/IHapticsWrapper.h"

#include <memory>

namespace Torvelin {

class HapticCurve;

/// Touch feedback by preset. Silent until it is switched on.
class Haptics {
public:
    /// The platform's back end; HapticsInitializer sets it when it starts.
    static inline Engine::Static<std::shared_ptr<IHapticsWrapper>> CurrentWrapper;

    static bool IsActive() { return *_isActive; }
    static void SetActive(bool flag) { *_isActive = flag; }
    /// Throws a MissingObjectError when it is switched on and has no back end yet.
    static void Trigger(HapticPreset preset);
    static void PlayCurve(const HapticCurve& curve);

    // Continuous vibration is turned off on every platform: these accept the request and play nothing.
    static bool IsPlayingContinuous() { return false; }
    static void PlayContinuous(float /*intensity*/, float /*sharpness*/) {}
    static void UpdateContinuous(float /*intensity*/, float /*sharpness*/) {}
    static void PauseContinuous() {}
    static void ResumeContinuous() {}
    static void StopContinuous() {}

private:
    static inline Engine::Static<bool> _isActive;
};

} // namespace Torvelin
