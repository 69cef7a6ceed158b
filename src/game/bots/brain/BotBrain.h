#pragma once

#include "engine/core/Color.h"
#include "game/bots/brain/BotDataSo.h"
#include "game/bots/decisions/InfoData.h"

namespace Engine {
class PathAgent;
class Rigidbody;
} // namespace Engine

namespace Torvelin {
class FloatRef;
}

namespace Game {

class BotActorSensor;
class BotDestinationSetter;
class BotItemObjectSensor;
class BotResourceSensor;
class ChasingController;
class DodgeController;
class EnemyDetector;
class EnemyStateMachine;
class GatheringAnimations;
class HealthCollectible;
class HealthSensor;
class IMovableActor;
class ItemObject;
class ResourceDetector;
class WeaponSpawner;

/// The hub through which a bot's components reach each other, and the board on which its actions leave their targets.
/// It sits on the bot's root, after the data setter and the stat controller.
class BotBrain final : public Engine::Component, public IBotDataHolder {
public:
    static constexpr float PEACE_TIME = 40.0f;       ///< Real seconds before it may attack.
    static constexpr float AGENT_SETUP_DELAY = 0.5f; ///< Real seconds, by which its equipment counts in its stats.

    int BotLevel = 0; ///< Set as it starts; its stats read it.
    BotCharacteristicData* CharacteristicData = nullptr;
    // Body, Pathfinding, MovementRef, StateMachine and WeaponContainer are found on its object when it is created;
    // the other parts are authored.
    Engine::Ref<Engine::Rigidbody> Body;
    Engine::Ref<Engine::PathAgent> Pathfinding;
    Engine::Ref<ActorHealth> Health;
    Engine::Ref<BotDestinationSetter> DestinationSetter;
    Engine::Ref<BotActorSensor> ActorSensor;
    Engine::Ref<BotResourceSensor> ResourceSensor;
    Engine::Ref<BotItemObjectSensor> ItemObjectSensor;
    Engine::Ref<GatheringAnimations> GatherAnimator;
    Engine::Ref<EnemyDetector> ActorDetector;
    Engine::Ref<Game::ChasingController> ChasingController; ///< Only a bot that a behaviour tree drives has one.
    Engine::Ref<Game::DodgeController> DodgeController;
    Engine::Ref<Game::ResourceDetector> ResourceDetector;
    Engine::Ref<BattleStatHolder> DamageStatHolder;
    Engine::Ref<Game::HealthSensor> HealthSensor;
    Engine::Ref<IMovableActor> MovementRef;
    Engine::Color HeadbandColor;
    Torvelin::FloatRef* LavaCurrentRadius = nullptr;

    Engine::Vector3 Destination; ///< The last one asked for.
    Engine::Ref<ResourceObject> TargetResource;
    Engine::Ref<ItemObject> TargetItem;
    Engine::Ref<HealthCollectible> TargetHpCollectible;
    ActorInfoData FleeTarget;
    ActorInfoData ChaseTarget;
    Engine::Ref<EnemyStateMachine> StateMachine; ///< Empty for a bot that a behaviour tree drives.
    Engine::Ref<WeaponSpawner> WeaponContainer;
    bool CanAttack = false;               ///< Only after the opening peace.
    bool OverrideCharacteristics = false; ///< Takes OverrideData in place of a random character.
    BotCharacteristicData* OverrideData = nullptr;

    BotDataSo* BotData() const override { return _botData; }
    void SetBotData(BotDataSo* botData) override { _botData = botData; }

    const BotCharacteristicData& Character() const;
    const SkillCharacteristicData& Skills() const;

    Engine::Vector3 GetPosition() const;
    float DistanceTo(const Component& other) const;
    /// Of its weapon.
    float Range() const;
    /// Null when no enemy is in range.
    ActorHealth* ClosestEnemy() const;
    bool IsInLava() const { return IsInLava(GetPosition()); }
    bool IsInLava(Engine::Vector3 position) const;

    void SetDestination(Engine::Vector3 targetPos);

private:
    void Created() override;
    void Started() override;

    void SetUpAgent();

    BotDataSo* _botData = nullptr;
};

} // namespace Game
