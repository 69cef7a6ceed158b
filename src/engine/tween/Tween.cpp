/*
 * Turns chained calls on a handle into settings of a shared TweenState, and builds tweens and
 * sequences on new states from the runner. A handle holds a weak reference, so changing a tween
 * that is gone does nothing and the chain goes on. A sequence takes the states of other tweens
 * into its own entries; from then on it holds them and sets their time, and the runner passes over
 * them.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/TweenRunner.h"

namespace Engine {

namespace {

/// Changes a tween's settings, unless it is gone.
template <class Change>
void Edit(const std::weak_ptr<TweenState>& handle, Change change)
{
    if (const auto state = handle.lock()) {
        change(*state);
    }
}

template <class T>
Tween Blend(const Object& target, T from, T to, float duration, std::function<void(T)> set)
{
    const auto state = TweenRunner::Get().Add(target, duration);
    // The painter refers to the `set` held inside Begin, so Begin must be neither replaced nor
    // cleared while the painter may still run.
    state->Begin = [from, to, set = std::move(set)] {
        // A share of exactly 1 gives `to` itself, free of rounding. Other shares are not clamped:
        // from 0 to 10, an overshooting 1.1 sets 11.
        return [from, to, &set](float share) { set(share == 1.0f ? to : LerpUnclamped(from, to, share)); };
    };
    return Tween(state);
}

} // namespace

Tween Tween::SetEase(Ease ease, float overshoot, float period) const
{
    Edit(_state, [&](TweenState& state) {
        state.Ease = ease;
        state.Overshoot = overshoot;
        state.Period = period;
    });
    return *this;
}

Tween Tween::SetDelay(float seconds) const
{
    Edit(_state, [&](TweenState& state) { state.Delay = seconds > 0.0f ? seconds : 0.0f; });
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const
{
    Edit(_state, [&](TweenState& state) {
        // A negative count is endless; 0 still plays one pass, because the state counts at least
        // one.
        state.Passes = count;
        state.LoopType = type;
    });
    return *this;
}

Tween Tween::SetSpeed(float factor) const
{
    // Scales the steps that the runner makes. A tween inside a sequence is sent straight to a time
    // by the sequence, so its own speed and clock play no part.
    Edit(_state, [&](TweenState& state) { state.Speed = factor; });
    return *this;
}

Tween Tween::UseRealTime(bool usesRealTime) const
{
    Edit(_state, [&](TweenState& state) { state.UsesRealTime = usesRealTime; });
    return *this;
}

Tween Tween::SetOwner(const Object& owner) const
{
    Edit(_state, [&](TweenState& state) { state.Owner = owner.GetHandle(); });
    return *this;
}

Tween Tween::OnStart(std::function<void()> callback) const
{
    Edit(_state, [&](TweenState& state) { state.OnStart = std::move(callback); });
    return *this;
}

Tween Tween::OnUpdate(std::function<void()> callback) const
{
    Edit(_state, [&](TweenState& state) { state.OnUpdate = std::move(callback); });
    return *this;
}

Tween Tween::OnLoop(std::function<void()> callback) const
{
    Edit(_state, [&](TweenState& state) { state.OnLoop = std::move(callback); });
    return *this;
}

Tween Tween::OnComplete(std::function<void()> callback) const
{
    Edit(_state, [&](TweenState& state) { state.OnComplete = std::move(callback); });
    return *this;
}

bool Tween::IsActive() const
{
    const auto state = _state.lock();
    return state && state->IsAlive();
}

void Tween::Kill() const
{
    Edit(_state, [](TweenState& state) { state.Kill(); });
}

void Tween::Complete() const
{
    Edit(_state, [](TweenState& state) { state.IsEndless() ? state.Kill() : state.GoTo(state.Length()); });
}

Sequence Sequence::Append(const Tween& tween) const
{
    // Join starts at this mark. If a 2 second entry at 0 is joined by one of 3 seconds, the next
    // Append starts at 3.
    Edit(_state, [](TweenState& state) { state.LastAppendedAt = state.Duration; });
    return Join(tween);
}

Sequence Sequence::Join(const Tween& tween) const
{
    Edit(_state, [&](TweenState& state) { Insert(static_cast<float>(state.LastAppendedAt), tween); });
    return *this;
}

Sequence Sequence::Insert(float seconds, const Tween& tween) const
{
    const auto sequence = _state.lock();
    const auto part = tween._state.lock();
    if (sequence && part) {
        part->IsNested = true;
        sequence->Entries.push_back({seconds, part});
        // The length is read now, so a delay or loops set on the part later do not lengthen the
        // sequence. An endless part counts as one pass.
        sequence->Duration = std::max(sequence->Duration, seconds + part->Length());
    }
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const
{
    Edit(_state, [&](TweenState& state) {
        state.LastAppendedAt = state.Duration;
        state.Duration += seconds > 0.0f ? seconds : 0.0f;
    });
    return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const
{
    // IsActive covers both the lock and the target, which are used unchecked here. The call is an
    // entry of zero length, so later entries are not pushed back.
    return IsActive() ? Append(Tweens::DelayedCall(*_state.lock()->Target, 0.0f, std::move(callback))) : *this;
}

namespace Tweens {

Tween Value(const Object& target, float from, float to, float duration, std::function<void(float)> set)
{
    return Blend(target, from, to, duration, std::move(set));
}

Tween Value(const Object& target, Vector2 from, Vector2 to, float duration, std::function<void(Vector2)> set)
{
    return Blend(target, from, to, duration, std::move(set));
}

Tween Value(const Object& target, Vector3 from, Vector3 to, float duration, std::function<void(Vector3)> set)
{
    return Blend(target, from, to, duration, std::move(set));
}

Tween Value(const Object& target, Color from, Color to, float duration, std::function<void(Color)> set)
{
    return Blend(target, from, to, duration, std::move(set));
}

Sequence NewSequence(const Object& target)
{
    const Sequence sequence(TweenRunner::Get().Add(target, 0.0f));
    // The default ease would bend the whole timeline, and the entries would run at an uneven pace.
    sequence.SetEase(Ease::Linear);
    return sequence;
}

Tween DelayedCall(const Object& target, float seconds, std::function<void()> call)
{
    return Tween(TweenRunner::Get().Add(target, seconds)).UseRealTime().OnComplete(std::move(call));
}

void Kill(const Object& target) { TweenRunner::Get().Kill(target); }

void Complete(const Object& target)
{
    // The list is a copy that shares ownership, so callbacks run by Complete may add or kill
    // tweens without upsetting the loop.
    for (const auto& state : TweenRunner::Get().TweensOf(target)) {
        Tween(state).Complete();
    }
}

// Tweens inside sequences are not counted, although Kill reaches them.
bool IsTweening(const Object& target) { return !TweenRunner::Get().TweensOf(target).empty(); }

const Object& ApplicationTarget() { return TweenRunner::Get(); }

} // namespace Tweens

} // namespace Engine
