/*
 * Assembles a fighter, the player's or a rival's, on the root of a template. AddFighterBody first
 * creates the parts that others refer to and collects them in a FighterBody, which it then passes
 * to helpers that add the remaining parts and link them. The gathering kit comes in between: it is
 * made from the body, and the health, weapon, animation and back models are then wired to it. What
 * should disappear at death hangs below one child, "WhileAlive".
 */
#include "content/battle/fighters/FighterBody.h"

#include "content/battle/BattleShared.h"
#include "content/battle/fighters/FighterFeedback.h"
#include "content/battle/fighters/FighterKillPerks.h"
#include "content/battle/fighters/FighterMarks.h"
#include "content/battle/fighters/FighterPet.h"
#include "content/battle/fighters/Fighters.h"
#include "content/battle/fighters/HandRig.h"
#include "content/battle/fighters/LavaDamage.h"
#include "content/battle/stats/BattleStats.h"
#include "content/battle/stats/GatheringKit.h"
#include "content/battle/weapons/Weapons.h"
#include "content/files/ValueReaders.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/RigConstraints.h"
#include "engine/assets/Wanted.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/KeepInSight.h"
#include "engine/render/Model.h"
#include "game/battle/actors/ActorBackWeapons.h"
#include "game/battle/actors/ActorHealth.h"
#include "game/battle/actors/SteadyScale.h"
#include "game/battle/actors/TargetedIndicator.h"
#include "game/battle/actors/WeaponActivator.h"
#include "game/battle/animation/ActorAnimatorController.h"
#include "game/battle/animation/GatheringAnimations.h"
#include "game/battle/animation/IKActivator.h"
#include "game/battle/animation/LocomotionAnimations.h"
#include "game/battle/detection/EnemyDetector.h"
#include "game/battle/dodging/DodgeController.h"
#include "game/battle/gathering/GatheringTool.h"
#include "game/battle/gathering/ResourceDetector.h"
#include "game/battle/stats/BattleStatsController.h"
#include "game/battle/stats/WeaponEvolutionLibrary.h"
#include "game/battle/weapons/WeaponAim.h"
#include "game/battle/weapons/WeaponDataSoBase.h"
#include "game/battle/weapons/WeaponSpawner.h"
#include "game/bots/identity/NicknameHolder.h"
#include "game/progression/stats/StatControllerCore.h"

using namespace Engine;
using namespace Game;

namespace Content {

namespace {

/// The bones and sockets that a fighter's parts hang on.
const std::vector<std::string> FIGHTER_NODES{
    "Hips", "LeftHand", "RightHand", "LeftHandSocket", "RightHandSocket", "BackSocket", "ToolSocket", "Headband"};
// Both models must have all the nodes, since the code below looks sockets up by name whichever
// model it got. The list is defined above these two because objects at namespace scope in one file
// are initialised in order of definition.
const Wanted<Model> QUORBY{"models/fighters/Quorby.json", "the player's fighter", WithNodes(FIGHTER_NODES)};
const Wanted<Model> RIVAL{"models/fighters/QuorbyRival.json", "the bots", WithNodes(FIGHTER_NODES)};
const Wanted<AnimatorController> MOVES{
    "Fighter", "animations/controllers/fighter.json", "the fighters",
    Steered({"IsMoving", "IsAiming", "NormalizedSpeed", "Shoot", "Death", "IsGathering"})};

/// The detector's radius until the first weapon gives it its range.
constexpr float UNARMED_RANGE = 0.1f;
/// Level with the muzzle of a gun, so that it is held straight.
constexpr Vector3 AIM_POINT{0, 1.2f, 0};
/// Units round a fighter's middle in which the scenery before it thins out: its body, and a little more.
constexpr float SIGHT_RADIUS = 1.6f;

// The root stands at the fighter's feet, so the centre of its capsule lies half the height above
// it: with a Height of 2, one unit up.
Vector3 Middle() { return Vector3::Up() * (Fighters().Height / 2.0f); }

// The trigger needs an object of its own because the layer is set per object: on the root it would
// share the FIGHTER layer, while DETECTOR meets fighters alone. It is as tall as the body, and
// only its radius changes with the weapon.
EnemyDetector& AddDetector(SceneObject& parent)
{
    SceneObject& object = parent.AddChild("EnemyDetector");
    object.Layer = Layer::DETECTOR;
    object.Add<CapsuleCollider>(UNARMED_RANGE, Fighters().Height, Middle()).SetTrigger(true);
    auto& detector = object.Add<EnemyDetector>();
    detector.EnemyLayerMask = Mask::FIGHTERS;
    return detector;
}

// The health component was created bare, because the info bar and the FighterBody needed a
// reference to it. Its links are filled in here, once the kit exists. AddFighterFeedback reads
// BattleStats from it, so this has to run before that.
void WireHealth(const FighterBody& body, const GatheringKit& kit)
{
    ActorHealth& health = body.Health;
    health.StatsController = body.Stats;
    health.NicknameHolder = body.Nickname;
    health.WeaponSpawner = body.Weapon;
    health.BattleStats = kit.BattleStats;
    health.HealthStat = BattleStats().Health;
    health.HealthEvolutions = body.Root.Add<HealthEvolutions>();
    health.HealthEvolutions->HealthMultipliers = BattleStats().HealthMultipliers;
    health.DodgeController = body.Root.Add<DodgeController>();
    // The same radius as the solid capsule's, so that dodging reckons with the body's true width.
    health.DodgeController->ActorRadius = Fighters().Radius;
}

// The rig and the aim need each other. The aim's object is made first, 5 units ahead of the chest,
// because AddHandRig takes its transform as the target; the aim then gets the two constraints that
// the rig has made.
ActorAnimatorController& AddAimingHands(const FighterBody& body)
{
    auto& aim = body.Root.AddChild("WeaponAim", AIM_POINT + Vector3::Forward() * 5.0f).Add<WeaponAim>();
    ActorAnimatorController& hands = AddHandRig(body.Model, aim.GetTransform());
    aim.Detector = body.Detector;
    aim.AimFollowOffset = AIM_POINT;
    aim.AimConstraints = {hands.LeftHandAimBone, hands.RightHandAimBone};
    hands.OnWeaponChangedEvent.Connect(aim, &WeaponAim::Initial);

    hands.IkActivator = hands.MainRig->GetObject().Add<IKActivator>();
    hands.IkActivator->Animator = body.Locomotion;
    // The states are flags joined into one set, so the hands are held by IK while the fighter
    // stands, walks or runs, and any state outside the three does not match.
    hands.IkActivator->ActiveState = AnimationStates::Idle | AnimationStates::Walk | AnimationStates::Run;
    return hands;
}

// Expects the detector, the spawner and the locomotion to exist already, and only links them. The
// spawner and the detector point at each other: the one finds targets for the weapon, and the
// other takes its range from it.
void WireWeapon(const FighterBody& body, const GatheringKit& kit)
{
    SceneObject& leftHand = body.Model.RequireChild("LeftHandSocket");
    SceneObject& rightHand = body.Model.RequireChild("RightHandSocket");

    WeaponSpawner& spawner = body.Weapon;
    spawner.BattleStats = kit.BattleStats;
    spawner.WeaponBattleStat = BattleStats().Damage;
    spawner.WeaponLibrary = Weapons().Evolutions;
    spawner.AllWeapons = Weapons().FirstEvolutions;
    spawner.FallbackWeapon = Weapons().Fallback;
    // True for a rival alone, whose weapon must not come from the player's inventory.
    spawner.OverrideInventory = body.Side == FighterSide::Rival;
    spawner.GunParentLeft = leftHand.GetTransform();
    spawner.GunParentRight = rightHand.GetTransform();
    spawner.LocomotionAnimationsController = body.Locomotion;
    spawner.Detector = body.Detector;
    spawner.AnimatorController = AddAimingHands(body);
    spawner.StatController = body.Stats;

    body.Detector.WeaponSpawner = spawner;
    body.Detector.BelongsToPlayer = body.Side == FighterSide::Player;
    body.Locomotion.Detector = body.Detector;

    auto& activator = body.Root.Add<WeaponActivator>();
    activator.ResourceDetector = kit.Detector;
    activator.EnemyDetector = body.Detector;
    // These are the sockets and not the guns, since a gun is replaced when the weapon evolves
    // while its socket stays.
    activator.WeaponParents = {leftHand, rightHand};
}

void AddGatheringAnimation(const FighterBody& body, const GatheringKit& kit)
{
    auto& gathering = body.Model.Add<GatheringAnimations>();
    gathering.Detector = kit.Detector;
    gathering.EnemyDetectorRef = body.Detector;
    gathering.LocomotionRef = body.Locomotion;
    // The tool strikes on the animation's signal, so the damage falls together with the visible
    // blow.
    gathering.OnGatheringHit.Connect(kit.Tool, &GatheringTool::HitResources);
}

SceneObject& AddHiddenModel(SceneObject& holder, const Model& model)
{
    SceneObject& object = model.Instantiate(holder);
    object.SetActive(false);
    return object;
}

// Makes every model that the back may ever show, hidden, so that a change of weapon or tool in
// battle needs no new object. With 3 evolution lines of 4 weapons and 5 tool levels, a fighter
// carries 12 + 5 = 17 hidden models.
void AddBackModels(const FighterBody& body, const GatheringKit& kit)
{
    auto& back = body.Root.Add<ActorBackWeapons>();
    back.ResourceDetector = kit.Detector;
    back.EnemyDetector = body.Detector;
    back.BattleStats = kit.BattleStats;
    back.Spawner = body.Weapon;
    back.WeaponStat = BattleStats().Damage;
    back.HarvestStat = BattleStats().GatherSpeed;
    back.EvolutionLibrary = Weapons().Evolutions;

    SceneObject& socket = body.Model.RequireChild("BackSocket");
    back.WeaponHolder = socket.AddChild("BackWeapons");
    for (const WeaponEvolutionData& evolutions : Weapons().Evolutions->Evolutions) {
        for (WeaponDataSoBase* weapon : evolutions.Weapons) {
            // The model is found by a name derived from the weapon's, so each weapon in the
            // evolution lines needs a back model loaded under that name.
            const Model& model = Assets::Get<Model>(BackModelName(weapon->AssetName));
            auto& slung = AddHiddenModel(*back.WeaponHolder, model).Add<ActorBackWeaponObject>();
            slung.WeaponData = weapon;
            back.Weapons.emplace_back(slung);
        }
    }
    back.ToolsHolder = socket.AddChild("BackTools");
    for (const ToolLevel& tool : BattleStats().Tools) {
        // Unlike a weapon, a tool carries no data to be known by. Its place in the list is what
        // identifies it, so the order must stay that of BattleStats().Tools.
        back.Tools.emplace_back(AddHiddenModel(*back.ToolsHolder, *tool.OnBack).GetTransform());
    }
}

} // namespace

FighterBody AddFighterBody(SceneObject& root, FighterSide side, StatControllerCore& stats)
{
    const bool isPlayer = side == FighterSide::Player;
    root.Add<Rigidbody>();
    root.Add<CapsuleCollider>(Fighters().Radius, Fighters().Height, Middle());
    auto& nickname = root.Add<NicknameHolder>();
    auto& health = root.Add<ActorHealth>();

    SceneObject& model = (isPlayer ? QUORBY : RIVAL).Get().Instantiate(root);
    model.Add<Animator>().SetController(&MOVES.Get());

    // The health closes this object at death, and with it the detector, the info bar and the
    // rings. Whatever has to outlast the fighter, such as its death sound, goes on the root
    // instead.
    SceneObject& whileAlive = root.AddChild("WhileAlive");
    whileAlive.Add<SteadyScale>();
    health.CloseOnDeath.emplace_back(whileAlive);

    // The members are references, so each part must exist by the time its initialiser runs.
    // Initialisers run in the order written, which has to be the order of declaration.
    const FighterBody body{.Side = side,
                           .Root = root,
                           .Model = model,
                           .Stats = stats,
                           .Nickname = nickname,
                           .Health = health,
                           .Detector = AddDetector(whileAlive),
                           .Weapon = root.Add<WeaponSpawner>(),
                           .Locomotion = model.Add<LocomotionAnimations>(),
                           .InfoBar = AddInfoBar(whileAlive, side, nickname, health)};
    auto& sight = whileAlive.Add<KeepInSight>();
    sight.Height = Middle().Y;
    sight.Radius = SIGHT_RADIUS;
    // The player's rings follow its weapon. A rival's rings mark it as a target, so they are
    // handed to its health.
    if (isPlayer) {
        AddPlayerRings(whileAlive, body.Weapon);
    } else {
        health.TargetIndicatorController = AddTargetRings(whileAlive);
    }

    // Needs the finished body, and has to come before the four calls below that take the kit.
    const GatheringKit kit = AddGatheringKit(body);
    if (isPlayer) {
        AddKillPerks(body);
    }
    AddPetSpawner(body);
    AddLavaDamage(body);
    WireHealth(body, kit);
    WireWeapon(body, kit);
    AddGatheringAnimation(body, kit);
    AddBackModels(body, kit);
    // Has to follow WireHealth: the level-up effects are connected through Health.BattleStats,
    // which is set there.
    AddFighterFeedback(body);
    // Last, since children start on their parent's layer.
    root.Layer = Layer::FIGHTER;
    return body;
}

} // namespace Content
