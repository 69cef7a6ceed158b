#pragma once

#include "engine/scene/Component.h"

namespace Game {

class ActorHealth;
class ProjectileDataSo;
class ProjectileHitBehaviour;
class ProjectileMoveBehaviour;

/// A pooled projectile, made of a half that moves it and a half that hits, both on its object.
class ProjectileObjectBase : public Engine::Component {
public:
    Engine::Ref<ProjectileMoveBehaviour> MoveBehaviour;
    Engine::Ref<ProjectileHitBehaviour> HitBehaviour;

    /// Takes one from the pool and gives it its range and its owner. Empty when it hit at once and is back already.
    static Engine::Ref<ProjectileObjectBase> Launch(const ProjectileDataSo& data, Engine::Vector3 position,
                                                    const Engine::Quaternion& rotation, float range,
                                                    Engine::Ref<ActorHealth> owner);

protected:
    ProjectileObjectBase() = default;

private:
    void Created() override;
};

/// What a bow shoots.
class ArrowObject final : public ProjectileObjectBase {};
/// What a gun shoots.
class BulletObject final : public ProjectileObjectBase {};
/// A thrown hammer.
class HammerPrjObj final : public ProjectileObjectBase {};
/// A thrown kunai.
class KunaiObject final : public ProjectileObjectBase {};
/// A sword's slash.
class SwordPrjObj final : public ProjectileObjectBase {};

} // namespace Game
