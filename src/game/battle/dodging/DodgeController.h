#pragma once

#include "engine/scene/Component.h"
#include "game/battle/dodging/DodgeZoneManager.h"

namespace Game {

/// The danger zones that one fighter was told of. Each stays for two seconds, or until its projectile goes.
class DodgeController final : public Engine::Component {
public:
    float ActorRadius = 0.5f; ///< Above 0; read at creation.
    bool DrawDebug = false;   ///< Outlines the zones, the fighter and its safe position; read at creation.

    void NotifyProjectile(const std::shared_ptr<ProjectileInfo>& info);
    bool IsInDanger() const;
    Engine::Vector3 GetSafePosition() const;
    const std::vector<std::shared_ptr<ProjectileInfo>>& Zones() const { return _dodgeZoneManager.GetInfos(); }

    // For debugging: a made-up zone nearby.
    void AddRandomBox();
    void AddRandomSphere();

private:
    void Created() override;
    void Update() override;
    void OnProjectileDestroyed(ProjectileInfo& info);
    Engine::Vector3 RandomGroundPointNearby() const;

    DodgeZoneManager _dodgeZoneManager{ActorRadius};
};

} // namespace Game
