#pragma once

#include "engine/core/Static.h"
#include "engine/scene/Time.h"

namespace Engine {

/// The state behind Time. Totals are doubles, so that they stay exact over hours. Private to this folder.
struct FrameClock {
    /// Seconds by which a moment may fall short and still count as reached: 60 frames of 1/60 s are a whole second.
    static constexpr double TOLERANCE = 1e-5;

    static FrameClock& Get();

    void BeginFrame(float realSeconds);
    /// Takes one physics step's worth from the time not yet simulated; false when there is less than that.
    bool TakePhysicsStep();

    double GameTime = 0.0;
    double RealTime = 0.0;
    double Unsimulated = 0.0;
    float Delta = 0.0f;
    float RealDelta = 0.0f;
    float Scale = 1.0f;
    float FixedDelta = Time::DEFAULT_FIXED_DELTA;
    int FrameCount = 0;
    bool IsInPhysicsStep = false;
};

} // namespace Engine
