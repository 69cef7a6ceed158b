/*
 * Adds to the combat fixture what a thinking bot needs: navigation, character data, sensors, a
 * brain and a state machine. The constructor fills the data assets first, then builds the ground
 * and the graph, and then makes the bot, handing AddMind to the fighter template as its last
 * building step. Later fighters come from the same template without that step, so they have a path
 * agent but no brain. The remaining helpers place things on the sensors' layers and drive or watch
 * the state machine.
 */
#include "game/support/BotTest.h"

#include "engine/navigation/NavigationGraph.h"
#include "engine/navigation/NavigationMarkers.h"
#include "engine/physics/Physics.h"
#include "engine/ui/TextBlock.h"
#include "engine/ui/UiBlock2D.h"
#include "game/battle/animation/GatheringAnimations.h"
#include "game/battle/detection/EnemyDetector.h"
#include "game/battle/dodging/DodgeController.h"
#include "game/battle/dodging/ProjectileInfo.h"
#include "game/battle/gathering/ResourceDetector.h"
#include "game/battle/stats/BattleStatsController.h"
#include "game/bots/brain/AIMovementController.h"
#include "game/bots/brain/BotDestinationSetter.h"
#include "game/bots/brain/ChasingController.h"
#include "game/bots/brain/JumpTraverser.h"
#include "support/TestScenery.h"
#include "torvelin/audio/SfxPlayer.h"

// It sits in the namespace of the enum so that GoogleTest finds it by argument lookup and prints a
// name in failure messages.
void Game::PrintTo(EnemyStates state, std::ostream* stream) { *stream << Engine::EnumName(state); }

namespace Testing {

using namespace Engine;
using namespace Game;

namespace {

/// A component on a trigger that touches nothing.
template <class T>
T& AddThing(Vector3 position, int layer, const std::function<void(T&, SceneObject&)>& configure)
{
    const auto build = [&](SceneObject& object) {
        object.Layer = layer;
        object.GetTransform().SetPosition(position);
        object.Add<SphereCollider>(0.3f).SetTrigger(true);
        configure(object.Add<T>(), object);
    };
    // The mask belongs to the layer, not to this one object, so it is in force for everything else
    // on that layer too.
    Physics::SetCollisionMask(layer, {});
    // The template keyword is required because the type of build depends on T, which makes the
    // result of Build a dependent expression.
    return *Build("Thing", build).template GetComponent<T>();
}

} // namespace

BotTest::BotTest()
    : LavaRadius(Assets::Add<Torvelin::FloatRef>("LavaRadius", 22.0f)),
      Character(Assets::Add<BotCharacteristicData>("Average")), Skills(Assets::Add<SkillCharacteristicData>("Average")),
      Data(Assets::Add<BotDataSo>("Bot"))
{
    Character.AttackPercentage = 1.0f;
    Character.DamagePowerWeight = 10.0f;
    Character.HealthPowerWeight = 1.0f;
    Character.SkillData = &Skills;
    Character.ResourceData = &Assets::Add<ResourceCharacteristicData>("Average");
    Character.EquipmentModifierData = &Assets::Add<EquipmentModifierData>("Average");
    Data.DetectionRadius = 24.0f;
    Data.RotationSpeed = 500.0f;
    // One pool with one character leaves no choice open, so the values set on Character are the
    // ones the bot works with.
    Data.CharacteristicPools = {{1, {&Character}}};

    AddFloor(50.0f).GetObject().Add<NavigationSource>();
    Make<NavigationGraph>();
    // AddBot reaches AddSteering through a virtual call. The base part is complete by now, so the
    // override in this class runs; a further override in a derived test would not be reached from
    // here.
    AddBot({}, [this](ActorHealth& health) { AddMind(health); });
    RunFor(0.6f);
}

// Takes the place of the joystick steering. It relies on StatsController, which the template sets
// before it builds the body.
void BotTest::AddSteering(ActorHealth& health) const
{
    health.GetObject().Add<PathAgent>();
    health.GetObject().Add<AIMovementController>().StatController = health.StatsController;
}

template <class Sensor>
Sensor& BotTest::AddSensor(SceneObject& root, int layer) const
{
    // The radius is shared by address: a test that changes LavaRadius changes it for the brain and
    // all four sensors at once.
    auto& sensor = root.Add<Sensor>();
    sensor.TargetLayerMask = LayerMask::Of(layer);
    sensor.CurrentLavaRadius = &LavaRadius;
    return sensor;
}

// Runs after the model, the senses and the weapons are built, because Part has to find the
// detectors and the gathering animations on the finished fighter.
void BotTest::AddMind(ActorHealth& health)
{
    SceneObject& root = health.GetObject();
    auto& setter = root.Add<BotDataSetter>();
    setter.Root = root.GetTransform();
    setter.BotData = &Data;

    Brain = root.Add<BotBrain>();
    Brain->Health = health;
    Brain->LavaCurrentRadius = &LavaRadius;
    Brain->GatherAnimator = Part<GatheringAnimations>(health);
    Brain->ActorDetector = Part<EnemyDetector>(health);
    Brain->DodgeController = health.DodgeController;
    Brain->ResourceDetector = Part<ResourceDetector>(health);
    Brain->DamageStatHolder = health.BattleStats->GetStatHolder(DamageStat);

    // The bot's own root is on the FIGHTER layer as well, so this mask covers the bot itself. The
    // sensor is also given the bot's health.
    Brain->ActorSensor = AddSensor<BotActorSensor>(root, FIGHTER);
    Brain->ActorSensor->Health = health;
    Brain->ActorSensor->DamageStat = DamageStat;
    Brain->ResourceSensor = AddSensor<BotResourceSensor>(root, RESOURCE);
    Brain->ResourceSensor->BattleStatController = health.BattleStats;
    Brain->ItemObjectSensor = AddSensor<BotItemObjectSensor>(root, ITEM);
    Brain->HealthSensor = AddSensor<HealthSensor>(root, HEALTH_PACK);

    Brain->DestinationSetter = root.Add<BotDestinationSetter>();
    Brain->DestinationSetter->BotBrain = Brain;
    Brain->ChasingController = root.Add<ChasingController>();
    Brain->ChasingController->Brain = Brain;
    Brain->ChasingController->ChasingTimeRange = {2.0f, 6.0f};
    root.Add<EnemyStateMachine>().Brain = Brain;
    // The path agent was put on the root by AddSteering, which has to come first.
    root.AddChild("Jumper").Add<JumpTraverser>().ai = root.GetComponent<PathAgent>();
}

ActorHealth& BotTest::AddEnemy(Vector3 position)
{
    ActorHealth& enemy = AddBot(position);
    Settle();
    return enemy;
}

ResourceObject& BotTest::AddResourceObject(Vector3 position, ResourceType type)
{
    return AddThing<ResourceObject>(position, RESOURCE, [&](ResourceObject& resource, SceneObject& object) {
        auto& item = Assets::Add<ItemSo>("Item");
        item.ResourceType = type;
        object.Add<ItemSpawner>().ItemToSpawn = &item;
        resource.ModelRoot = object.AddChild("Model").GetTransform();
        resource.CollectiblesRoot = object.AddChild("Pieces").GetTransform();
        SceneObject& spare = object.AddChild("Spare");
        // Four roles share one spare object, so whether it is active says nothing about any single
        // one of them.
        resource.FullModel = resource.DamagedModel = resource.CountCanvas = resource.NavmeshCutter = spare;
        resource.ResourceIcon = spare.AddChild("Icon").Add<UiBlock2D>();
        resource.RemainingCountText = spare.AddChild("Count").Add<TextBlock>();
    });
}

ItemObject& BotTest::AddItem(Vector3 position)
{
    return AddThing<ItemObject>(position, ITEM, [](ItemObject&, SceneObject&) {});
}

HealthCollectible& BotTest::AddHealthPack(Vector3 position)
{
    return AddThing<HealthCollectible>(position, HEALTH_PACK, [](HealthCollectible& pack, SceneObject& object) {
        pack.HoverHeight = 0.0f;
        SceneObject& sound = object.AddChild("Sound");
        // The child is switched off before the player is added, so the player is not active when
        // it joins the pack.
        sound.SetActive(false);
        pack.CollectSfxPlayer = sound.Add<Torvelin::SfxPlayer>();
    });
}

void BotTest::Endanger()
{
    // The centre is the bot's own position, so with a radius of 2 the bot is well inside the
    // blast.
    const auto blast = SphereInfo::At(Brain->GetPosition());
    blast->Radius = 2.0f;
    Brain->DodgeController->NotifyProjectile(blast);
}

void BotTest::ForceState(EnemyStates state) const
{
    // The lock is lifted first so that it cannot hold back the change. This method does not put it
    // back.
    Machine().SetCanChangeState(true);
    Machine().ChangeState(state);
}

// Steps one frame at a time and returns 0 without stepping if the bot is already in the state.
// Time is worked out as frames times FRAME instead of being summed, so rounding errors do not
// build up. The last frame may pass the limit, hence the minimum: with a FRAME of 0.02 and a limit
// of 0.05, three frames make 0.06 and 0.05 is returned.
float BotTest::SecondsUntil(EnemyStates state, float limit)
{
    int frames = 0;
    for (; !Machine().CurrentStateIs(state) && static_cast<float>(frames) * FRAME < limit; ++frames) {
        Step();
    }
    return std::min(static_cast<float>(frames) * FRAME, limit);
}

} // namespace Testing
