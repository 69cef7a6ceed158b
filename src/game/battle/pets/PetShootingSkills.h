/*
 * Declares two shooting skills on top of the base's cooldown: one attacks the enemy that the
 * owner's detector reports, the other goes for resources it searches for itself. Both override
 * Update, so that they can aim each frame between attempts.
 */
#pragma once

#include "engine/scene/LayerMask.h"
#include "game/battle/dodging/ProjectileInfo.h"
#include "game/battle/pets/PetSkillCore.h"

#include <array>
#include <vector>

namespace Game {

class ActorHealth;
class EnemyDetector;
class PetFollowCharacter;
class ProjectileDataSo;

/// Shoots the owner's closest enemy. Its hits and kills are the owner's.
class PetAttackSkill final : public PetSkillCore, public IDodgeNotifier {
public:
    ProjectileDataSo* ProjectileData = nullptr;
    std::vector<Engine::Ref<Engine::Transform>> FirePoints; ///< Used in turn.
    Engine::Ref<PetFollowCharacter> FollowCharacter;

    // Passes a projectile's danger zone on to the owner's detector, which warns the enemies.
    void NotifyActors(const std::shared_ptr<ProjectileInfo>& info) override;

private:
    void Created() override;
    void Update() override;
    bool Execute() override;
    Engine::Transform* Target() const;

    // The next shot's place in FirePoints; it wraps round at the end.
    std::size_t _firePointIndex = 0;
    Engine::Ref<EnemyDetector> _detector;
    Engine::Ref<ActorHealth> _ownerHealth;
};

/// Shoots the closest resource or chest.
class PetLootSkill final : public PetSkillCore {
public:
    Engine::Ref<Engine::Transform> FirePoint;
    ProjectileDataSo* ProjectileData = nullptr;
    Engine::Ref<PetFollowCharacter> FollowCharacter;
    // Narrows the search by layer; a collider found must still carry an IGatheringResource.
    Engine::LayerMask DetectionLayerMask;
    float Radius = 6.0f;

private:
    void Created() override;
    void Update() override;
    bool Execute() override;
    Engine::Ref<Engine::Transform> FindClosestResource();

    Engine::Ref<ActorHealth> _ownerHealth;
    // Set by each attempt and read by Update in between; null when the last search found nothing.
    Engine::Ref<Engine::Transform> _currentTarget;
    // Reused by every search, and limits one to 5 colliders.
    std::array<Engine::Ref<Engine::Collider>, 5> _collidersBuffer;
};

} // namespace Game
