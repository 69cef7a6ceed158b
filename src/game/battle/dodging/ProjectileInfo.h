#pragma once

#include "engine/core/Quaternion.h"
#include "engine/core/Signal.h"

#include <memory>

namespace Game {

/// The danger zone of one projectile, shared by every fighter that was told of it.
class ProjectileInfo {
public:
    Engine::Vector3 Center;
    Engine::Signal<ProjectileInfo&> OnDestroyed; ///< The projectile has left play.
    float AddTime = 0.0f;                        ///< Game time at which a fighter was last told.

    virtual ~ProjectileInfo() = default;
    /// Whether a ball of `actorRadius` at `position` reaches into the zone.
    virtual bool IsPointInside(Engine::Vector3 position, float actorRadius) const = 0;
};

/// The path of a projectile that flies straight.
class BoxInfo final : public ProjectileInfo {
public:
    Engine::Vector3 HalfExtents;
    Engine::Quaternion Rotation;

    /// A zone, still without a size, that takes only the pitch and the yaw of `rotation`.
    static std::shared_ptr<BoxInfo> At(Engine::Vector3 center, const Engine::Quaternion& rotation);
    bool IsPointInside(Engine::Vector3 position, float actorRadius) const override;
};

/// Where a thrown projectile will burst.
class SphereInfo final : public ProjectileInfo {
public:
    float Radius = 0.0f;

    /// A zone that is still without a size.
    static std::shared_ptr<SphereInfo> At(Engine::Vector3 center);
    bool IsPointInside(Engine::Vector3 position, float actorRadius) const override;
};

/// Whatever fires projectiles and warns its enemies of them.
class IDodgeNotifier {
public:
    virtual void NotifyActors(const std::shared_ptr<ProjectileInfo>& info) = 0;

protected:
    ~IDodgeNotifier() = default;
};

} // namespace Game
