#pragma once

#include "engine/scene/Component.h"
#include "game/battle/gathering/IGatheringResource.h"
#include "game/battle/loot/RewardSpawner.h"

namespace Torvelin {
class BasicHealth;
}

namespace Game {

/// A chest that is broken open like a resource and spills reward pick-ups. Its object also holds its collider.
class RewardChest final : public Engine::Component, public IGatheringResource {
public:
    Engine::Ref<Torvelin::BasicHealth> HealthController;
    Engine::Ref<RewardSpawner> Spawner;
    DropRange CoinRewardRange;
    DropRange TokenRewardRange;
    DropRange
        EquipmentRewardRange; ///< Rounded up from a real draw that reaches past Max: (0, 0) nearly always gives one.
    Engine::Signal<> OnHitTaken;
    Engine::Signal<> OnOpen;

    Engine::Transform& _transform() const override { return GetTransform(); }
    void OnHit(float damage, Engine::Ref<ActorHealth> actorHealth) override;
    void UpdateModels() override {}
    void OnGatherComplete() override;
    /// Only the first call counts.
    void Open();
    void SpawnRewards(float multiplier);

private:
    void Created() override;

    bool _isCollected = false;
    Engine::Ref<Engine::Collider> _collider;
    Engine::Ref<ActorHealth> _lastHitActor;
};

} // namespace Game
