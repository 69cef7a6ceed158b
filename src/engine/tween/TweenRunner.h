#pragma once

#include "engine/core/Static.h"
#include "engine/scene/FrameSystem.h"
#include "engine/tween/TweenState.h"

namespace Engine {

class SceneObject;

/// Holds every tween and advances them once a frame, oldest first. Private to this folder.
class TweenRunner final : public FrameSystem, public Object {
public:
    static TweenRunner& Get() { return *_instance; }

    TweenRunner();

    std::shared_ptr<TweenState> Add(const Object& target, float duration);
    /// The living tweens of one target, those inside sequences aside.
    std::vector<std::shared_ptr<TweenState>> TweensOf(const Object& target) const;
    void Kill(const Object& target);

private:
    void Run() override;
    void KillOnPooled(SceneObject& object);

    static inline Static<TweenRunner> _instance;

    std::vector<std::shared_ptr<TweenState>> _tweens;
};

} // namespace Engine
