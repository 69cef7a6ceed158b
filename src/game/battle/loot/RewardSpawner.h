#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Prefab.h"

#include <memory>
#include <vector>

namespace Game {

class CoinReward;
class EquipmentReward;
class RewardItemObject;
class TokenReward;

/// How many of something drop; both ends included.
struct DropRange {
    int Min = 0;
    int Max = 0;

    int Roll() const;
};

/// Throws reward pick-ups onto the ground in front of a chest or a fighter.
class RewardSpawner final : public Engine::Component {
public:
    static constexpr int COINS_PER_PICK_UP = 100;

    Engine::Prefab CoinRewardPrefab;
    Engine::Prefab EquipmentRewardPrefab;
    Engine::Prefab TokenRewardPrefab;
    Engine::Ref<Engine::Transform> GroundPointReference; ///< Optional, and not read: a ray finds the ground.
    Engine::LayerMask IgnoreLayer;                       ///< What a pick-up does not land on.

    void SpawnCoinReward(std::shared_ptr<CoinReward> reward);
    void SpawnTokenReward(std::shared_ptr<TokenReward> reward);
    void SpawnEquipmentReward(std::shared_ptr<EquipmentReward> reward);
    // So many pick-ups, each with a reward of its own.
    void DropCoins(int count);
    void DropRandomTokens(int count);
    void DropRandomEquipment(int count);

    /// All it ever dropped, in order. Those whose Source is no longer this spawner were paid, and may be in other use.
    const std::vector<Engine::Ref<RewardItemObject>>& GetLastSpawnedRewards() const { return _rewardObjects; }
    // Drawn anew at every call.
    Engine::Vector3 GetSpawnPosition() const;
    Engine::Quaternion GetSpawnRotation() const;

private:
    template <class Kind, class Reward>
    void Spawn(const Engine::Prefab& prefab, std::shared_ptr<Reward> reward);
    void Drop(RewardItemObject& pickUp);

    std::vector<Engine::Ref<RewardItemObject>> _rewardObjects;
};

} // namespace Game
