/*
 * Owns the tween states and moves them on once a frame. Killing only marks a state as dead; Run
 * drops it from the list after its loop, so callbacks may add and kill tweens while the loop is
 * under way.
 */
#include "engine/tween/TweenRunner.h"

#include "engine/core/Log.h"
#include "engine/scene/Pool.h"
#include "engine/scene/Time.h"

namespace Engine {

TweenRunner::TweenRunner() : FrameSystem(FrameStage::Tweens)
{
    // A tween ends by itself only when its target or owner does, so an object that lives on in a
    // pool needs this call.
    Pool::OnDespawned->Connect(*this, &TweenRunner::KillOnPooled);
}

std::shared_ptr<TweenState> TweenRunner::Add(const Object& target, float duration)
{
    auto state = std::make_shared<TweenState>();
    state->Target = target;
    state->Duration = duration > 0.0f ? duration : 0.0f;
    _tweens.push_back(state);
    return state;
}

std::vector<std::shared_ptr<TweenState>> TweenRunner::TweensOf(const Object& target) const
{
    std::vector<std::shared_ptr<TweenState>> tweens;
    for (const auto& tween : _tweens) {
        if (tween->Target == &target && tween->IsAlive() && !tween->IsNested) {
            tweens.push_back(tween);
        }
    }
    return tweens;
}

void TweenRunner::Kill(const Object& target)
{
    // Nested tweens are included, so a part can die while its sequence plays on.
    for (const auto& tween : _tweens) {
        if (tween->Target == &target) {
            tween->Kill();
        }
    }
}

void TweenRunner::Run()
{
    // The count is fixed beforehand, so tweens added by callbacks wait for the next run. Indexing
    // survives the list growing, where iterators would not.
    for (std::size_t i = 0, count = _tweens.size(); i < count; ++i) {
        TweenState& tween = *_tweens[i];
        if (tween.IsNested || !tween.IsAlive()) {
            continue;
        }
        // Cleared only once Advance has returned, so a tween that throws is killed instead of
        // failing again each frame.
        bool hasFailed = true;
        Guarded(tween.Target.Get(), [&] {
            tween.Advance(tween.UsesRealTime ? Time::RealDelta() : Time::Delta());
            hasFailed = false;
        });
        if (hasFailed) {
            tween.Kill();
        }
    }
    // A nested tween stays listed, so that its target can kill it, until its sequence has let go of it.
    std::erase_if(_tweens,
                  [](const auto& tween) { return !tween->IsAlive() || (tween->IsNested && tween.use_count() == 1); });
}

void TweenRunner::KillOnPooled(SceneObject& object)
{
    // The object, its transform and its components are separate targets, so each is killed by
    // itself.
    Kill(object);
    Kill(object.GetTransform());
    for (const Component* component : object.Components()) {
        Kill(*component);
    }
}

} // namespace Engine
