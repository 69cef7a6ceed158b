/*
 * Assembles a bot on one scene object by adding components and pointing them at each other. Both
 * public builders start from AddBot, which creates the data and stats, then the fighter's body,
 * and then hangs the path agent, brain, sensors, identity and loadout on that body. The brain is
 * the hub: the helpers either fill its fields or hand it to the components they add. The builders
 * differ in what drives the brain, a state machine or a behaviour tree, and both wait for the
 * battle's start event.
 */
#include "content/bots/BotTemplates.h"

#include "content/battle/BattleShared.h"
#include "content/battle/fighters/FighterBody.h"
#include "content/battle/fighters/Fighters.h"
#include "content/battle/stats/BattleStats.h"
#include "content/bots/BotTree.h"
#include "content/bots/Bots.h"
#include "content/chapters/Chapters.h"
#include "content/progression/Progression.h"
#include "engine/behaviour/BehaviourTree.h"
#include "engine/navigation/PathAgent.h"
#include "engine/navigation/PathRequester.h"
#include "engine/render/MeshRenderer.h"
#include "game/battle/actors/ActorHealth.h"
#include "game/battle/animation/GatheringAnimations.h"
#include "game/battle/detection/EnemyDetector.h"
#include "game/battle/stats/BattleStatsController.h"
#include "game/battle/weapons/WeaponSpawner.h"
#include "game/bots/brain/AIMovementController.h"
#include "game/bots/brain/BotBrain.h"
#include "game/bots/brain/BotDestinationSetter.h"
#include "game/bots/brain/ChasingController.h"
#include "game/bots/brain/JumpTraverser.h"
#include "game/bots/identity/BotColors.h"
#include "game/bots/identity/BotNicknameGenerator.h"
#include "game/bots/identity/NicknameHolder.h"
#include "game/bots/loadout/BotDeciders.h"
#include "game/bots/loadout/BotEquipmentHolder.h"
#include "game/bots/sensors/BotSensors.h"
#include "game/bots/states/EnemyStateMachine.h"
#include "game/menus/widgets/ActorInfoBar.h"
#include "game/progression/stats/BotStatController.h"

using namespace Engine;
using namespace Game;

namespace Content {

namespace {

// The agent takes its radius from the settings shared by the fighters, so its paths are planned
// for the same size. The jump part sits on a child of its own and reaches back to the agent
// through `ai`.
void AddAgent(const FighterBody& body)
{
    body.Root.Add<PathRequester>();
    auto& agent = body.Root.Add<PathAgent>();
    agent.Radius = Fighters().Radius;
    body.Root.Add<AIMovementController>().StatController = body.Stats;
    body.Root.AddChild("JumpTraverser").Add<JumpTraverser>().ai = agent;
}

// Fills the fields that the body can supply. The sensors are still unset when this returns, and
// AddSensors sets them next.
BotBrain& AddBrain(const FighterBody& body)
{
    auto& brain = body.Root.Add<BotBrain>();
    brain.Health = body.Health;
    brain.ActorDetector = body.Detector;
    brain.DodgeController = body.Health.DodgeController;
    brain.GatherAnimator = body.Model.GetComponent<GatheringAnimations>();
    // Reached through the animator assigned just above, so the two lines can't be swapped, and the
    // model must carry a GatheringAnimations.
    brain.ResourceDetector = brain.GatherAnimator->Detector;
    brain.DamageStatHolder = body.Health.BattleStats->GetStatHolder(BattleStats().Damage);
    brain.LavaCurrentRadius = BattleValues().LavaRadius;
    brain.DestinationSetter = body.Root.Add<BotDestinationSetter>();
    brain.DestinationSetter->BotBrain = brain;
    return brain;
}

// Sets what the four kinds of sensor have in common. The sensor is returned so that the caller can
// add what only its kind needs, as the actor and resource sensors do.
template <class Sensor>
Sensor& AddSensor(SceneObject& senses, LayerMask mask, float scale)
{
    auto& sensor = senses.Add<Sensor>();
    sensor.TargetLayerMask = mask;
    sensor.ScaleFactor = scale;
    sensor.CurrentLavaRadius = BattleValues().LavaRadius;
    return sensor;
}

void AddSensors(const FighterBody& body, BotBrain& brain)
{
    // The sensors share one child, so the single entry in CloseOnDeath covers all four. A sensor
    // added elsewhere would need an entry of its own.
    SceneObject& senses = body.Root.AddChild("Sensors");
    body.Health.CloseOnDeath.emplace_back(senses);
    const BotSensorScales& scales = Bots().SensorScales;

    brain.ActorSensor = AddSensor<BotActorSensor>(senses, Mask::FIGHTERS, scales.Actors);
    brain.ActorSensor->Health = body.Health;
    brain.ActorSensor->HealthStat = BattleStats().Health;
    brain.ActorSensor->DamageStat = BattleStats().Damage;
    brain.ResourceSensor = AddSensor<BotResourceSensor>(senses, Mask::RESOURCES, scales.Resources);
    brain.ResourceSensor->BattleStatController = body.Health.BattleStats;
    brain.ItemObjectSensor = AddSensor<BotItemObjectSensor>(senses, Mask::ITEMS, scales.Items);
    brain.HealthSensor = AddSensor<HealthSensor>(senses, Mask::HEALTH_PACKS, scales.HealthPacks);
}

void AddIdentity(const FighterBody& body, BotBrain& brain)
{
    body.Root.Add<BotNicknameGenerator>().Holder = body.Nickname;
    auto& color = body.Root.Add<BotColorDecider>();
    color.Brain = brain;
    color.InfoBar = body.InfoBar;
    color.ColorLibrary = Bots().Colors;
    // The model must have a child named "Headband". Its mesh is the one handed to the colour
    // decider.
    color.HeadBandMeshRenderer = body.Model.RequireChild("Headband").GetComponent<MeshHolder>();
}

/// The level first: the stats read it when the equipment is announced.
BotEquipmentHolder& AddLoadout(const FighterBody& body, BotBrain& brain)
{
    auto& level = body.Root.Add<BotXpLevelDecider>();
    level.Brain = brain;
    level.InfoBar = body.InfoBar;
    level.ChapterDifficulties = Bots().Difficulties;
    // This is the shared chapter variable and not a copy of its number, so the level decider
    // refers to the same value as the menus.
    level.CurrentChapterLevel = Chapters().CurrentChapterIndex;

    auto& equipment = body.Root.Add<BotEquipmentHolder>();
    equipment.Brain = brain;
    equipment.ChapterDifficulties = Bots().Difficulties;
    equipment.RarityLibrary = Progression().RarityLevels;
    // The link runs from the weapon to the equipment, because the body and its weapon were built
    // before the equipment existed.
    body.Weapon.BotEquipmentHolder = equipment;
    return equipment;
}

/// All of a bot but what makes its decisions. The brain reads the data and the stats as it is created, so it is added
/// after both.
BotBrain& AddBot(SceneObject& root)
{
    auto& data = root.Add<BotDataSetter>();
    data.Root = root.GetTransform();
    data.BotData = Bots().Data;

    // The stats are created before the body, since AddFighterBody takes them. Their links to the
    // brain and the equipment can be filled in only at the end, when both exist.
    auto& stats = root.Add<BotStatController>();
    stats.BaseStatDataSo = Progression().BotBaseStats;
    stats.TowerLibrary = Progression().SkillTower;
    stats.InitializeOnAwake = true;

    const FighterBody body = AddFighterBody(root, FighterSide::Rival, stats);
    AddAgent(body);
    BotBrain& brain = AddBrain(body);
    AddSensors(body, brain);
    AddIdentity(body, brain);
    stats.Brain = brain;
    stats.EquipmentHolder = AddLoadout(body, brain);
    return brain;
}

} // namespace

BotBrain& BuildRival(SceneObject& root)
{
    BotBrain& brain = AddBot(root);
    auto& machine = root.Add<EnemyStateMachine>();
    machine.Brain = brain;
    // The machine is passed both as the listener and by reference to the lambda. The reference
    // stays valid after this function returns, because it names the component and not a local.
    OnEvent(root, BattleEvents().Start).Connect(machine, [&machine] { machine.SetActive(true); });
    return brain;
}

// Adds to the common bot a chasing controller, linked both ways with the brain, and then the tree.
BotBrain& BuildTreeRival(SceneObject& root, Ref<Transform> quarry)
{
    BotBrain& brain = AddBot(root);
    brain.ChasingController = root.Add<ChasingController>();
    brain.ChasingController->Brain = brain;
    brain.ChasingController->ChasingTimeRange = Bots().Tree.ChasingTime;

    BehaviourTree& tree = AddFighterTree(root, quarry);
    // Switched off straight after it is built, so that the bot doesn't act before the battle. The
    // start event switches it on, and the bot's death switches it off again.
    tree.SetEnabled(false);
    OnEvent(root, BattleEvents().Start).Connect(tree, [&tree] { tree.SetEnabled(true); });
    brain.Health->OnDeathEvent.Connect(tree, [&tree] { tree.SetEnabled(false); });
    return brain;
}

} // namespace Content
