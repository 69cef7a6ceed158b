#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/LayerMask.h"

namespace Engine {
class CapsuleCollider;
}

namespace Torvelin {
class HealthCore;
}

namespace Game {

class ActorHealth;
class ProjectileInfo;
class WeaponSpawner;

/// Knows the living enemies within a fighter's weapon range. It sits on a child of the fighter, with a capsule trigger.
class EnemyDetector final : public Engine::Component {
public:
    static constexpr int CHECK_FRAME_RATE = 10; ///< Frames between two searches for the closest enemy.

    bool BelongsToPlayer = false;              ///< Shows the rings under its enemies.
    Engine::Signal<> OnDetectionResultChanged; ///< An enemy came or went.
    Engine::Ref<Game::WeaponSpawner> WeaponSpawner;
    std::vector<Engine::Ref<ActorHealth>> EnemiesInRange; ///< In the order they came.
    Engine::Ref<ActorHealth> ClosestEnemy;
    Engine::LayerMask EnemyLayerMask;

    float GetRange() const;
    /// Where the latest closest enemy stood as it became that.
    Engine::Vector3 GetLastDetectedPosition() const { return _lastDetectedPosition; }
    /// Tells every enemy in range of a danger zone.
    void WarnEnemies(const std::shared_ptr<ProjectileInfo>& info) const;

    void TriggerEntered(Engine::Collider& other) override;
    void TriggerExited(Engine::Collider& other) override;

private:
    void Created() override;
    void Enabled() override;
    void Started() override;
    void Disabled() override;
    void Update() override;
    void UpdateRange();
    Engine::Ref<ActorHealth> EnemyOf(const Engine::Collider& collider) const;
    void TryToAddEnemy(ActorHealth& enemy);
    void RemoveEnemy(Torvelin::HealthCore& health);
    /// The size of the list when it is not listed.
    std::size_t IndexOf(const Torvelin::HealthCore& health) const;
    void Unlist(std::size_t index);
    void UpdateClosestEnemy();
    void SetRings(const ActorHealth& enemy, bool isTargeted) const;

    Engine::Ref<Engine::CapsuleCollider> _collider;
    Engine::Ref<Torvelin::HealthCore> _myHealth;
    Engine::Vector3 _lastDetectedPosition;
};

} // namespace Game
