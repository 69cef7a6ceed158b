#pragma once

#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/tween/Ease.h"

#include <functional>
#include <memory>

namespace Engine {

class Transform;
class TweenState;

enum class LoopType { Restart, Yoyo };

/// A handle on a tween or sequence; harmless when empty, finished or killed.
/// A tween runs on game time with an out-quad ease unless told otherwise, first moves at the next tween stage, and
/// reads its start value once its delay is over. It ends with its target and with its owner, but not when they are
/// disabled.
class Tween {
public:
    static constexpr int FOREVER = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : _state(std::move(state)) {}

    Tween SetEase(Ease ease, float overshoot = DEFAULT_OVERSHOOT, float period = 0.0f) const;
    Tween SetDelay(float seconds) const;
    /// `count` passes in all, or FOREVER. A yoyo's way back is a pass.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    Tween SetSpeed(float factor) const;
    Tween UseRealTime(bool usesRealTime = true) const;
    /// A second object whose end ends the tween. Name the component that the callbacks use, unless it lives as long as
    /// the target does.
    Tween SetOwner(const Object& owner) const;

    /// When the delay is over.
    Tween OnStart(std::function<void()> callback) const;
    Tween OnUpdate(std::function<void()> callback) const;
    /// At the end of every pass.
    Tween OnLoop(std::function<void()> callback) const;
    Tween OnComplete(std::function<void()> callback) const;

    bool IsActive() const;
    /// Stops where it is, without its completion.
    void Kill() const;
    /// Jumps to the end and completes. An endless tween is only killed.
    void Complete() const;

protected:
    friend class Sequence;

    std::weak_ptr<TweenState> _state;
};

/// Tweens and calls on one timeline. Hand it tweens that were just made and are fully set up; it then runs them itself.
class Sequence : public Tween {
public:
    using Tween::Tween;

    /// After everything so far.
    Sequence Append(const Tween& tween) const;
    /// Starting with the last appended entry.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float seconds, const Tween& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(std::function<void()> callback) const;
};

/// Starts and kills tweens. The first argument is always the target: what Kill finds the tween by.
namespace Tweens {

Tween Value(const Object& target, float from, float to, float duration, std::function<void(float)> set);
Tween Value(const Object& target, Vector2 from, Vector2 to, float duration, std::function<void(Vector2)> set);
Tween Value(const Object& target, Vector3 from, Vector3 to, float duration, std::function<void(Vector3)> set);
Tween Value(const Object& target, Color from, Color to, float duration, std::function<void(Color)> set);

Tween Move(Transform& target, Vector3 to, float duration);
Tween LocalMove(Transform& target, Vector3 to, float duration);
/// Leave the other two axes to whoever else moves them.
Tween MoveY(Transform& target, float to, float duration);
Tween LocalMoveY(Transform& target, float to, float duration);
Tween Scale(Transform& target, Vector3 to, float duration);
Tween Scale(Transform& target, float to, float duration);
/// The shorter way round.
Tween Rotate(Transform& target, const Quaternion& to, float duration);
Tween LocalRotate(Transform& target, const Quaternion& to, float duration);
/// To `to` in `jumps` arcs that rise `height` above the straight line; linear unless eased.
Tween Jump(Transform& target, Vector3 to, float height, int jumps, float duration);
Tween LocalJump(Transform& target, Vector3 to, float height, int jumps, float duration);

// A punch springs out by `punch` and swings back to where it began, `vibrato` swings a second; `elasticity` (0..1) is
// how far it swings through to the other side.
Tween PunchScale(Transform& target, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);
Tween PunchRotation(Transform& target, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1.0f);

// A shake swings to and fro by `strength` on each axis, `vibrato` swings a second. Each swing strays from the way
// straight back by up to `randomness` degrees. Without `fadesOut` it keeps its strength to the end.
Tween ShakePosition(Transform& target, Vector3 strength, float duration, int vibrato = 10, float randomness = 90.0f,
                    bool fadesOut = true);
Tween ShakeScale(Transform& target, Vector3 strength, float duration, int vibrato = 10, float randomness = 90.0f,
                 bool fadesOut = true);
Tween ShakeRotation(Transform& target, Vector3 strength, float duration, int vibrato = 10, float randomness = 90.0f,
                    bool fadesOut = true);

Sequence NewSequence(const Object& target);
/// On real time, and never inside this call, even with no delay.
Tween DelayedCall(const Object& target, float seconds, std::function<void()> call);

/// Kill or complete every tween of that target.
void Kill(const Object& target);
void Complete(const Object& target);
bool IsTweening(const Object& target);

/// A target for tweens that belong to the application as a whole.
const Object& ApplicationTarget();

} // namespace Tweens

} // namespace Engine
