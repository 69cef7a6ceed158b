/*
 * Drives the global time scale with tweens and delayed calls that hang on the application instead
 * of a scene object, and passes every change through SetTimescale so that the physics step
 * follows.
 */
#include "torvelin/time/TimescaleManager.h"

#include "engine/scene/Time.h"
#include "engine/tween/Tween.h"

using namespace Engine;

namespace Torvelin::TimescaleManager {

namespace {

// An effect begun at 2 returns to 2, but one begun at 0.2 or during a freeze returns to 1, so
// overlapping effects do not leave the game slow or standing.
float ScaleToReturnTo() { return std::max(Time::Scale(), 1.0f); }

Tween Transition(float from, float to, float duration)
{
    // On game time a transition would never leave a standstill, nor quite reach one.
    const bool touchesStandstill = from <= 0.0f || to <= 0.0f;
    return Tweens::Value(Tweens::ApplicationTarget(), from, to, duration, &SetTimescale).UseRealTime(touchesStandstill);
}

} // namespace

void SetTimescale(float newScale)
{
    Time::SetScale(newScale);
    // At scale 0.5 the step halves too, which keeps the number of physics steps per real second
    // the same.
    Time::SetFixedDelta(std::max(newScale, 0.0f) * Time::DEFAULT_FIXED_DELTA);
}

void EnterSlowMotion(float targetTimescale, float transitionDurationInSeconds, float slowMotionDurationInSeconds)
{
    const float originalTimescale = ScaleToReturnTo();
    const auto leave = [=] {
        Transition(targetTimescale, originalTimescale, transitionDurationInSeconds)
            .SetEase(Ease::InQuad)
            .SetSpeed(targetTimescale > 0.0f ? 1.0f / targetTimescale : 1.0f);
    };
    Transition(originalTimescale, targetTimescale, transitionDurationInSeconds).OnComplete([=] {
        Tweens::DelayedCall(Tweens::ApplicationTarget(), slowMotionDurationInSeconds, leave);
    });
}

void ChangeTimescale(float targetTimescale, float transitionDurationInSeconds)
{
    Transition(Time::Scale(), targetTimescale, transitionDurationInSeconds);
}

void FrameFreeze(int frameCount)
{
    const float originalTimescale = ScaleToReturnTo();
    SetTimescale(0.0f);
    // Waits for a length of time, not for counted frames: 3 frames after one of 0.02 s make 0.06
    // s.
    Tweens::DelayedCall(Tweens::ApplicationTarget(), Time::RealDelta() * static_cast<float>(frameCount),
                        [originalTimescale] { SetTimescale(originalTimescale); });
}

} // namespace Torvelin::TimescaleManager
