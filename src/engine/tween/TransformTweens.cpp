/*
 * Makes the tweens that move, turn, scale, punch and shake a transform. Each public function hands
 * a `begin` function to `Start`; when run, it reads the value the transform has at that moment and
 * returns the painter that sets the transform for a given share of the way. Glides and hops end on
 * a target, while punches and shakes play a list of offsets, fixed when the tween is made, and end
 * where they began.
 */
#include "engine/core/Random.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenRunner.h"

namespace Engine::Tweens {

namespace {

using Painter = TweenState::Painter;

/// One vector of a transform.
struct Channel {
    // A getter and its matching setter, so that one tween body serves position, local position and
    // scale.
    Vector3 (Transform::*Get)() const;
    void (Transform::*Set)(Vector3);
};

constexpr Channel POSITION{&Transform::Position, &Transform::SetPosition};
constexpr Channel LOCAL_POSITION{&Transform::LocalPosition, &Transform::SetLocalPosition};
constexpr Channel SCALE{&Transform::LocalScale, &Transform::SetLocalScale};

/// Shakes only decorate, so they leave the game's own chance alone.
Static<RandomGenerator> shakeChance;

// The target is captured by reference in `begin` and in its painter, so neither may run after the
// transform is gone.
Tween Start(Transform& target, float duration, std::function<Painter()> begin)
{
    const auto state = TweenRunner::Get().Add(target, duration);
    state->Begin = std::move(begin);
    return Tween(state);
}

Tween Glide(Transform& target, Channel channel, Vector3 to, float duration)
{
    return Start(target, duration, [=, &target] {
        // `from` is read when `begin` runs, not when the tween is made. The interpolation is
        // unclamped so that back and elastic eases can pass the target, and a share of exactly 1
        // sets `to` itself, free of rounding.
        return [=, &target, from = (target.*channel.Get)()](float share) {
            (target.*channel.Set)(share == 1.0f ? to : LerpUnclamped(from, to, share));
        };
    });
}

Tween GlideY(Transform& target, Channel channel, float to, float duration)
{
    return Start(target, duration, [=, &target] {
        return [=, &target, from = (target.*channel.Get)().Y](float share) {
            // X and Z are read anew at every step, so something else may move them while this
            // tween runs.
            const Vector3 now = (target.*channel.Get)();
            (target.*channel.Set)({now.X, LerpUnclamped(from, to, share), now.Z});
        };
    });
}

Tween Hop(Transform& target, Channel channel, Vector3 to, float height, int jumps, float duration)
{
    const auto begin = [=, &target] {
        return [=, &target, from = (target.*channel.Get)()](float share) {
            // `arc` runs from 0 to 1 within each jump, and 4 * arc * (1 - arc) is a parabola that
            // peaks at 1. With two jumps, a share of 0.25 is the top of the first, at full
            // `height`, and 0.5 is the landing between them.
            const float arc = Repeat(share * static_cast<float>(std::max(jumps, 1)), 1.0f);
            const Vector3 lift = Vector3::Up() * (4.0f * height * arc * (1.0f - arc));
            (target.*channel.Set)(share == 1.0f ? to : LerpUnclamped(from, to, share) + lift);
        };
    };
    return Start(target, duration, begin).SetEase(Ease::Linear);
}

/// `share` of the shorter turn between two rotations; unlike Slerp it may overshoot.
Quaternion Turned(const Quaternion& from, const Quaternion& to, float share)
{
    const Quaternion turn = to * from.Inverse();
    // A rotation and its negated quaternion are the same turn. A negative W stands for the long
    // way round, so the axis is flipped to fit the shorter angle. For a turn of 90 degrees, a
    // share of 1.1 gives 99.
    const Vector3 axis = Vector3(turn.X, turn.Y, turn.Z) * (turn.W < 0.0f ? -1.0f : 1.0f);
    return share == 1.0f ? to : Quaternion::AngleAxis(Angle(from, to) * share, axis) * from;
}

/// The turning points of a punch or a shake: offsets that die away, from rest back to rest.
class Swings {
public:
    Swings(float duration, int vibrato, const std::function<Vector3(int index)>& direction, bool fadesOut = true)
    {
        // `vibrato` counts swings per second: 10 over 0.5 seconds makes 5 stretches between 6
        // points, of which the first and last are rest. At least 2 stretches are needed for one
        // swing out and back.
        const int count = std::clamp(TruncateToInt(static_cast<float>(vibrato) * duration), 2, MAX_SWINGS);
        _offsets.emplace_back();
        for (int i = 0; i < count - 1; ++i) {
            // With 5 stretches the four swings have strengths of 1, 0.8, 0.6 and 0.4.
            const float faded = fadesOut ? static_cast<float>(i) / static_cast<float>(count) : 0.0f;
            _offsets.push_back(direction(i) * (1.0f - faded));
        }
        _offsets.emplace_back();
    }

    Vector3 At(float share) const
    {
        // The first swings are the quickest.
        const int count = static_cast<int>(_offsets.size()) - 1;
        // The power hurries the start: at half the time, 0.5 to the 0.7 is about 0.616, so with 5
        // stretches the place is already about 3.08.
        const float place = std::pow(Clamp01(share), 0.7f) * static_cast<float>(count);
        // At a share of 1 the place equals `count`; the limit keeps `index + 1` inside the list.
        const int index = std::min(TruncateToInt(place), count - 1);
        return Lerp(_offsets[index], _offsets[index + 1], Eased(Ease::OutQuad, place - static_cast<float>(index)));
    }

private:
    static constexpr int MAX_SWINGS = 1000;

    std::vector<Vector3> _offsets;
};

Swings Punch(Vector3 punch, float duration, int vibrato, float elasticity)
{
    // Even swings go the way of the punch, odd ones the opposite way, scaled by `elasticity`. At 0
    // the odd ones only return to rest.
    return {duration, vibrato, [=](int index) { return index % 2 == 0 ? punch : punch * -Clamp01(elasticity); }};
}

Swings Shake(Vector3 strength, float duration, int vibrato, float randomness, bool fadesOut)
{
    // Of length 1, and only along the axes that shake, so that a shake on one axis has its full strength.
    const auto onShakenAxes = [strength](Vector3 direction) {
        return Vector3(strength.X != 0.0f ? direction.X : 0.0f, strength.Y != 0.0f ? direction.Y : 0.0f,
                       strength.Z != 0.0f ? direction.Z : 0.0f)
            .Normalized();
    };
    Vector3 heading = onShakenAxes(shakeChance->OnUnitSphere());
    // Every swing starts from the one before, so the calls must come in order. The captures by
    // reference hold because the constructor of `Swings` makes all its calls before this function
    // returns.
    const auto nextSwing = [&](int) {
        const Vector3 pivot = Cross(heading, shakeChance->OnUnitSphere());
        // The pivot is perpendicular to the heading, so the new heading strays from the exact
        // opposite by up to `randomness` degrees. At 0 the shake goes straight back and forth.
        heading = onShakenAxes(Quaternion::AngleAxis(shakeChance->Range(0.0f, randomness), pivot) * -heading);
        // Qualified, because this namespace has a tween called `Scale` as well.
        return Engine::Scale(heading, strength);
    };
    return {duration, vibrato, nextSwing, fadesOut};
}

Tween Swing(Transform& target, Channel channel, const Swings& swings, float duration)
{
    // Captures `swings` by value, since callers pass a temporary that is gone before the tween
    // plays.
    const auto begin = [=, &target] {
        return [=, &target, rest = (target.*channel.Get)()](float share) {
            (target.*channel.Set)(share == 1.0f ? rest : rest + swings.At(share));
        };
    };
    return Start(target, duration, begin).SetEase(Ease::Linear);
}

Tween SwingRotation(Transform& target, const Swings& swings, float duration)
{
    const auto begin = [=, &target] {
        return [=, &target, rest = target.LocalRotation()](float share) {
            // The offsets are Euler angles in degrees, applied on top of the resting rotation. The
            // last offset is zero, so the end needs no special case.
            target.SetLocalRotation(rest * Quaternion::Euler(swings.At(share)));
        };
    };
    return Start(target, duration, begin).SetEase(Ease::Linear);
}

} // namespace

Tween Move(Transform& target, Vector3 to, float duration) { return Glide(target, POSITION, to, duration); }

Tween LocalMove(Transform& target, Vector3 to, float duration) { return Glide(target, LOCAL_POSITION, to, duration); }

Tween MoveY(Transform& target, float to, float duration) { return GlideY(target, POSITION, to, duration); }

Tween LocalMoveY(Transform& target, float to, float duration) { return GlideY(target, LOCAL_POSITION, to, duration); }

Tween Scale(Transform& target, Vector3 to, float duration) { return Glide(target, SCALE, to, duration); }

// The same factor on the three axes.
Tween Scale(Transform& target, float to, float duration) { return Scale(target, {to, to, to}, duration); }

Tween Rotate(Transform& target, const Quaternion& to, float duration)
{
    // Goes through `Turned` rather than a channel, because rotations cannot be interpolated as
    // vectors.
    return Start(target, duration, [to, &target] {
        return [to, &target, from = target.Rotation()](float share) { target.SetRotation(Turned(from, to, share)); };
    });
}

Tween LocalRotate(Transform& target, const Quaternion& to, float duration)
{
    return Start(target, duration, [to, &target] {
        return [to, &target, from = target.LocalRotation()](float share) {
            target.SetLocalRotation(Turned(from, to, share));
        };
    });
}

Tween Jump(Transform& target, Vector3 to, float height, int jumps, float duration)
{
    return Hop(target, POSITION, to, height, jumps, duration);
}

Tween LocalJump(Transform& target, Vector3 to, float height, int jumps, float duration)
{
    return Hop(target, LOCAL_POSITION, to, height, jumps, duration);
}

Tween PunchScale(Transform& target, Vector3 punch, float duration, int vibrato, float elasticity)
{
    // The punch is added to the scale, not multiplied: a scale of 1 with a punch of 0.2 swings
    // first to 1.2.
    return Swing(target, SCALE, Punch(punch, duration, vibrato, elasticity), duration);
}

Tween PunchRotation(Transform& target, Vector3 punch, float duration, int vibrato, float elasticity)
{
    return SwingRotation(target, Punch(punch, duration, vibrato, elasticity), duration);
}

Tween ShakeScale(Transform& target, Vector3 strength, float duration, int vibrato, float randomness, bool fadesOut)
{
    return Swing(target, SCALE, Shake(strength, duration, vibrato, randomness, fadesOut), duration);
}

Tween ShakePosition(Transform& target, Vector3 strength, float duration, int vibrato, float randomness, bool fadesOut)
{
    // Works on the local position, unlike `Move`, so a shaken object still follows a parent that
    // moves.
    return Swing(target, LOCAL_POSITION, Shake(strength, duration, vibrato, randomness, fadesOut), duration);
}

Tween ShakeRotation(Transform& target, Vector3 strength, float duration, int vibrato, float randomness, bool fadesOut)
{
    // `strength` is in degrees about each axis here, and an axis with 0 stays still.
    return SwingRotation(target, Shake(strength, duration, vibrato, randomness, fadesOut), duration);
}

} // namespace Engine::Tweens
