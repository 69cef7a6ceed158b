#pragma once

#include "engine/scene/Component.h"
#include "game/battle/loot/RewardSpawner.h"

#include <vector>

namespace Torvelin {
class HealthCore;
}

namespace Game {

class EquipmentDataSo;
class UpgradeToken;

/// Base of what drops loot, once, when a health dies.
class RewardOnDeath : public Engine::Component {
public:
    Engine::Ref<Torvelin::HealthCore> HealthController;
    Engine::Ref<RewardSpawner> Spawner;

    void SpawnRewards(Torvelin::HealthCore& health);

private:
    virtual void Drop(const Torvelin::HealthCore& health) = 0;
    void Created() override;

    bool _isCollected = false;
};

/// A bot's rolled loot.
class BotRewardOnDeath final : public RewardOnDeath {
public:
    DropRange CoinRewardRange;
    DropRange TokenRewardRange;
    DropRange EquipmentRewardRange;

private:
    void Drop(const Torvelin::HealthCore& health) override;
};

/// A practice dummy's fixed loot.
class DummyRewardOnDeath final : public RewardOnDeath {
public:
    int CoinReward = 0;  ///< Pick-ups.
    int TokenReward = 0; ///< Pick-ups.
    UpgradeToken* Token = nullptr;
    std::vector<EquipmentDataSo*> EquipmentRewards;

private:
    void Drop(const Torvelin::HealthCore& health) override;
};

} // namespace Game
