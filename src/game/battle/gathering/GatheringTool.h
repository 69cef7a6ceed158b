#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace Torvelin {
class SfxPlayer;
}

namespace Game {

class ActorHealth;
class BattleStatSo;
class BattleStatsController;
class EnemyDetector;
class ResourceDetector;

/// The model of a tool at one level, and how hard it hits.
class HarvestToolObject final : public Engine::Component {
public:
    explicit HarvestToolObject(float damagePerHit = 1.0f) : _damagePerHit(damagePerHit) {}

    float DamagePerHit() const { return _damagePerHit; }

private:
    float _damagePerHit;
};

/// Shows the tool of the fighter's gather-speed level.
class HarvestToolRoot final : public Engine::Component {
public:
    Engine::Ref<HarvestToolObject> ActiveTool;
    Engine::Ref<BattleStatsController> StatsController;
    BattleStatSo* HarvestStat = nullptr;
    std::vector<Engine::Ref<HarvestToolObject>> ToolModels; ///< Level 1 first.

    void UpdateModel(const BattleStatSo& stat);

private:
    void Started() override;
    void ShowModel(int index);
};

/// Takes a fighter's tool out by a resource, and lands its swings.
class GatheringTool final : public Engine::Component {
public:
    Engine::Ref<ResourceDetector> Detector;
    Engine::Ref<EnemyDetector> EnemyDetectorRef;
    Engine::Ref<HarvestToolRoot> ToolRoot;
    Engine::Ref<Engine::SceneObject>
        ToolObject; ///< In the hand. Neither this component nor the root is on or below it.
    Engine::Ref<BattleStatsController> StatsController;
    Engine::Ref<Torvelin::SfxPlayer> MaxLevelGatherErrorSfx; ///< Optional.

    /// Hits everything in range once; wire the gathering animation's hit to it.
    void HitResources();

private:
    void Enabled() override;
    void Started() override;
    void Disabled() override;
    void UpdateModelStatus();

    Engine::Ref<ActorHealth> _health;
};

} // namespace Game
