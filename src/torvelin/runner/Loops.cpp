/*
 * Builds one endless sequence per component: Started launches a coroutine, which waits out the
 * delay and hands a new sequence to the subclass's Begin, and AppendRoundTrip fills in the waits
 * and the two eased ways.
 */
#include "torvelin/runner/Loops.h"

#include "engine/core/Random.h"

using namespace Engine;

namespace Torvelin {

void LoopCore::Started() { StartRoutine(BeginAfterDelay()); }

Routine LoopCore::BeginAfterDelay()
{
    co_await Seconds(RandomDelay ? Random::Range(MinDelay, MaxDelay) : 0.0f);
    Begin(Tweens::NewSequence(*this));
}

void LoopCore::AppendRoundTrip(const Sequence& loop, const Tween& out, const Tween& back) const
{
    loop.AppendInterval(WaitAfterComeBack)
        .Append(out.SetEase(TravelCurve))
        .AppendInterval(WaitAfterEnd)
        .Append(back.SetEase(ComeBackCurve))
        .SetLoops(Tween::FOREVER);
}

void LoopMovement::Begin(const Sequence& loop)
{
    Transform& transform = GetTransform();
    // The way out is measured from the position after the delay, while the way back leads to the
    // one noted in Created.
    AppendRoundTrip(loop, Tweens::LocalMove(transform, transform.LocalPosition() + MoveVector, TravelTime),
                    Tweens::LocalMove(transform, _beginPosition, TravelTime));
}

void LoopRotation::Begin(const Sequence& loop)
{
    Transform& transform = GetTransform();
    const Quaternion begin = RotationAt(BeginAngle);
    const Quaternion end = RotationAt(EndAngle);
    // Turned only after both ends are computed, as RotationAt reads the current rotation for the
    // two other angles.
    transform.SetLocalRotation(begin);
    // Stands ahead of the round trip, so it fires before the WaitAfterComeBack pause.
    loop.AppendCallback([this] { OnStartTween.Invoke(); });
    AppendRoundTrip(loop, Tweens::LocalRotate(transform, end, TravelTime),
                    Tweens::LocalRotate(transform, begin, TravelTime));
    loop.AppendCallback([this] { OnCompleteTween.Invoke(); });
}

Quaternion LoopRotation::RotationAt(float angle) const
{
    const Vector3 now = GetTransform().LocalRotation().EulerAngles();
    // About Y with angle 90, current angles of (10, 20, 30) become (10, 90, 30).
    return Quaternion::Euler(RotationAxis == Axis::X ? angle : now.X, RotationAxis == Axis::Y ? angle : now.Y,
                             RotationAxis == Axis::Z ? angle : now.Z);
}

} // namespace Torvelin
