#pragma once

#include "engine/scene/Component.h"
#include "torvelin/contact/ICollidable.h"

namespace Torvelin {

class GameEvent;

/// Base of a pick-up that is taken once, by touch.
class CollectibleCore : public Engine::Component, public ICollidable {
public:
    Engine::Prefab CollectFx; ///< Optional.
    Engine::Ref<Engine::Transform> Model;
    bool DisableOnCollect = true;
    bool HoverEffect = false;
    float HoverDistance = 0.0f;
    float HoverDuration = 0.0f; ///< Seconds, one way.
    bool Rotation = false;
    float RotationSpeed = 0.0f; ///< Degrees a second.

    void OnCollide() override;

protected:
    void Started() override;
    virtual void AfterCollected() = 0;

private:
    bool _isCollected = false;
};

/// A collectible that gives nothing.
class BasicCollectible final : public CollectibleCore {
private:
    void AfterCollected() override {}
};

/// Base of an obstacle that hits once, by touch.
class ObstacleCore : public Engine::Component, public ICollidable {
public:
    Engine::Prefab HitFx; ///< Optional.
    GameEvent* HitEvent = nullptr;

    void OnCollide() override;

protected:
    virtual void AfterHitting() = 0;

private:
    bool _isHarmless = false;
};

/// An obstacle that only raises its event.
class BasicObstacle final : public ObstacleCore {
private:
    void AfterHitting() override {}
};

} // namespace Torvelin
