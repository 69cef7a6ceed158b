#pragma once

#include "game/bots/decisions/InfoData.h"
#include "game/bots/sensors/BotSensorCore.h"

namespace Torvelin {
class HealthCore;
}

namespace Game {

class BattleStatsController;
class BattleStatSo;
class HealthCollectible;
class ItemObject;

/// Senses the other living fighters on safe ground.
class BotActorSensor final : public BotSensorCore<ActorInfoData> {
public:
    BattleStatSo* HealthStat = nullptr;
    BattleStatSo* DamageStat = nullptr;
    Engine::Ref<ActorHealth> Health; ///< The bot's own.

    /// Hides a fighter until it is removed as often as it was added, or comes near.
    void AddNotIncludedTarget(Engine::Ref<Torvelin::HealthCore> target) { _notIncludedTargets.push_back(target); }
    void RemoveNotIncludedTarget(Engine::Ref<Torvelin::HealthCore> target);

private:
    bool Sense(const Engine::Collider& hit, ActorInfoData& record) override;

    std::vector<Engine::Ref<Torvelin::HealthCore>> _notIncludedTargets;
};

/// Senses the resources on safe ground that can still raise one of the bot's battle stats.
class BotResourceSensor final : public BotSensorCore<ResourceInfoData> {
public:
    Engine::Ref<BattleStatsController> BattleStatController;

    bool HaveThisResource(Engine::Ref<ResourceObject> resource) const;
    /// Null for none.
    const ResourceInfoData* GetNearestResource() const;

private:
    bool Sense(const Engine::Collider& hit, ResourceInfoData& record) override;
    bool IsResourceStatMaxed(const ResourceObject& resource) const;
};

/// Senses the loose items on safe ground.
class BotItemObjectSensor final : public BotSensorCore<Engine::Ref<ItemObject>> {
private:
    bool Sense(const Engine::Collider& hit, Engine::Ref<ItemObject>& record) override;
};

/// Senses the health packs, in the lava too.
class HealthSensor final : public BotSensorCore<Engine::Ref<HealthCollectible>> {
private:
    bool Sense(const Engine::Collider& hit, Engine::Ref<HealthCollectible>& record) override;
};

} // namespace Game
