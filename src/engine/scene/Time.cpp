/*
 * Advances game time and real time once per frame and deals the game time out in fixed physics
 * steps. BeginFrame adds to Unsimulated, and TakePhysicsStep is then called until it returns
 * false, which also switches Time::Delta back to the frame's own value.
 */
#include "engine/scene/Time.h"

#include "engine/core/Math.h"
#include "engine/scene/FrameClock.h"

namespace Engine {

namespace {

/// Bounds a frame's physics work, however short the step is made.
constexpr double MAX_STEPS_PER_FRAME = 16.0;

Static<FrameClock> frameClock;

float NotNegative(float value) { return value > 0.0f ? value : 0.0f; }

} // namespace

FrameClock& FrameClock::Get() { return *frameClock; }

void FrameClock::BeginFrame(float realSeconds)
{
    ++FrameCount;
    RealDelta = std::min(NotNegative(realSeconds), Time::MAX_DELTA);
    Delta = RealDelta * Scale;
    RealTime += RealDelta;
    GameTime += Delta;
    // At a step of 0.02 the backlog stops at 0.32 seconds; game time beyond that is never
    // simulated.
    Unsimulated = std::min(Unsimulated + Delta, FixedDelta * MAX_STEPS_PER_FRAME);
}

bool FrameClock::TakePhysicsStep()
{
    // With 0.05 seconds waiting and a step of 0.02, two steps run and 0.01 remains, so
    // StepFraction gives 0.5.
    IsInPhysicsStep = FixedDelta > TOLERANCE && Unsimulated + TOLERANCE >= FixedDelta;
    if (IsInPhysicsStep) {
        Unsimulated -= FixedDelta;
    }
    return IsInPhysicsStep;
}

namespace Time {

float Now() { return static_cast<float>(frameClock->GameTime); }

float Delta() { return frameClock->IsInPhysicsStep ? frameClock->FixedDelta : frameClock->Delta; }

float RealNow() { return static_cast<float>(frameClock->RealTime); }

float RealDelta() { return frameClock->RealDelta; }

int FrameCount() { return frameClock->FrameCount; }

float Scale() { return frameClock->Scale; }

void SetScale(float scale) { frameClock->Scale = NotNegative(scale); }

float FixedDelta() { return frameClock->FixedDelta; }

void SetFixedDelta(float seconds) { frameClock->FixedDelta = NotNegative(seconds); }

float StepFraction()
{
    return FixedDelta() > 0.0f ? Clamp01(static_cast<float>(frameClock->Unsimulated) / FixedDelta()) : 1.0f;
}

} // namespace Time

} // namespace Engine
