/*
 * Builds complete fighters in code, so that combat tests need no authored scenes. The constructor
 * prepares what fighters share: the animator controller, the number templates, three battle stats,
 * a bullet and the weapons. FighterTemplate then assembles a fighter in fixed steps, each of which
 * uses parts left on ActorHealth by the steps before it. Derived fixtures can change the steering
 * by overriding AddSteering, or add parts through the extra step. The helpers at the end place
 * resources and read back what a test wants to check.
 */
#include "game/support/CombatTest.h"

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/RigConstraints.h"
#include "engine/effects/FloatingNumber.h"
#include "engine/physics/CharacterBody.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/battle/actors/TargetedIndicator.h"
#include "game/battle/actors/WeaponActivator.h"
#include "game/battle/animation/ActorAnimatorController.h"
#include "game/battle/animation/GatheringAnimations.h"
#include "game/battle/animation/IKActivator.h"
#include "game/battle/animation/LocomotionAnimations.h"
#include "game/battle/arena/FollowTransform.h"
#include "game/battle/detection/EnemyDetector.h"
#include "game/battle/dodging/DodgeController.h"
#include "game/battle/gathering/IGatheringResource.h"
#include "game/battle/gathering/ResourceDetector.h"
#include "game/battle/movement/JoystickMovement.h"
#include "game/battle/projectiles/ProjectileMoveBehaviour.h"
#include "game/battle/projectiles/RayHitProjectiles.h"
#include "game/battle/stats/BattleStatSo.h"
#include "game/battle/stats/BattleStatsController.h"
#include "game/battle/stats/ItemSo.h"
#include "game/battle/stats/ResourceInventory.h"
#include "game/battle/stats/WeaponEvolutionLibrary.h"
#include "game/battle/weapons/WeaponKinds.h"
#include "game/battle/weapons/WeaponSpawner.h"
#include "game/bots/identity/NicknameHolder.h"
#include "game/progression/stats/StatControllerCore.h"

#include <algorithm>

namespace Testing {

using namespace Engine;
using namespace Game;

namespace {

// Adds nothing to its base; AddBattleStats writes the numbers straight into CurrentStats.
class FixedStats final : public StatControllerCore {};

// A gathering target that sums the damage it is dealt into a float owned by someone else. That
// float has to outlive the component, and all resources made by AddResource add to the same one.
class CountingResource final : public Component, public IGatheringResource {
public:
    explicit CountingResource(float& damage) : _damage(damage) {}

    Transform& _transform() const override { return GetTransform(); }
    void OnHit(float damage, Ref<ActorHealth> /*actorHealth*/) override { _damage += damage; }
    void UpdateModels() override {}
    void OnGatherComplete() override {}

private:
    float& _damage;
};

// The templates made here differ in nothing but their names.
Prefab NumberTemplate(std::string name)
{
    return {std::move(name), [](SceneObject& object) { object.Add<FloatingNumber>(); }};
}

AnimatorState State(std::string name, float length, std::vector<AnimationEvent> events = {}, bool loops = false)
{
    // The clip gets a copy of the name, since the original is moved into the state further down.
    auto& clip = Assets::Add<AnimationClip>(name);
    clip.Length = length;
    clip.Events = std::move(events);
    clip.Loop = loops;
    AnimatorState state;
    state.Name = std::move(name);
    state.Clip = &clip;
    return state;
}

// Makes a controller with two independent layers, so a fighter can shoot with the arms while the
// body idles or gathers. Transitions name their target by its position in States: in the body
// layer 0 is Idle, 1 is Gather and 2 is Death. Inserting or reordering states means changing the
// To numbers as well.
const AnimatorController& AddController()
{
    AnimatorLayer body;
    // Gather loops, so its Hit event comes round again on each pass for as long as IsGathering
    // holds.
    body.States = {State("Idle", 1, {}, true), State("Gather", 1.6f, {{"Hit", 0.5f}}, true), State("Death", 1)};
    body.States[0].Transitions = {{.To = 1, .Conditions = {{.Parameter = "IsGathering"}}}};
    body.States[1].Transitions = {{.To = 0, .Conditions = {{.Parameter = "IsGathering", .IsAbove = false}}}};
    // Death can be entered from whichever state is playing, and no transition leads out of it.
    body.AnyState = {{.To = 2, .Conditions = {{.Parameter = "Death", .IsTrigger = true}}}};

    AnimatorLayer arms;
    arms.States = {State("Rest", 1), State("Shoot", 0.2f, {{"OnShoot", 0.1f}})};
    arms.States[0].Transitions = {{.To = 1, .Conditions = {{.Parameter = "Shoot", .IsTrigger = true}}}};
    // There is no condition here, just the exit time, so the arms return to Rest once the shot has
    // played. Without this way back a later Shoot trigger would find no transition to take.
    arms.States[1].Transitions = {{.To = 0, .Conditions = {}, .ExitTime = 1}};

    auto& controller = Assets::Add<AnimatorController>("Fighter");
    controller.Layers = {body, arms};
    return controller;
}

// Each stat gets an item asset of its own. All the items are named "Item", so it is the resource
// type that ties an item to its stat.
BattleStatSo* AddBattleStat(ResourceType type)
{
    auto& stat = Assets::Add<BattleStatSo>("Stat");
    stat.MaxLevel = 3;
    stat.RequiredResources = LinearCurve(1, 0);
    stat.ItemToCollect = &Assets::Add<ItemSo>("Item");
    stat.ItemToCollect->ResourceType = type;
    return &stat;
}

ActorAnimatorController& AddRig(SceneObject& model, LocomotionAnimations& locomotion)
{
    SceneObject& rig = model.AddChild("Rig");
    auto& controller = model.Add<ActorAnimatorController>();
    controller.MainRig = rig.Add<Rig>();
    controller.IkActivator = rig.Add<IKActivator>();
    controller.IkActivator->Animator = locomotion;
    controller.IkActivator->ActiveState = AnimationStates::Idle | AnimationStates::Walk;
    controller.LeftHandAimBone = rig.Add<MultiAimConstraint>();
    controller.RightHandAimBone = rig.Add<MultiAimConstraint>();
    controller.LeftHandIKBone = rig.Add<TwoBoneIKConstraint>();
    controller.RightHandIKBone = rig.Add<TwoBoneIKConstraint>();
    // The loop goes over the addresses of the controller's four fields, so each assignment fills a
    // field in place with a follower on a child object of its own.
    for (auto* follower : {&controller.LeftHandTargetIK, &controller.LeftHandHintIK, &controller.RightHandTargetIK,
                           &controller.RightHandHintIK}) {
        *follower = model.AddChild("Follower").Add<FollowTransform>();
    }
    return controller;
}

} // namespace

// Boot comes first in the body, but the controller and the number templates are made before it, in
// the initialiser list. Below, the bullet has to exist before the weapons that fire it, and the
// guns before the evolution that lists them.
CombatTest::CombatTest()
    : _controller(&AddController()), _number(NumberTemplate("Number")), _critNumber(NumberTemplate("Crit")),
      _headshotNumber(NumberTemplate("Headshot")), _dodgeText(NumberTemplate("Dodge"))
{
    Boot();
    Physics::SetCollisionMask(SENSOR, LayerMask::Of(FIGHTER));
    // The box is 1 high and centred at -0.5, which puts its top at height 0, where fighters stand.
    SceneObject::Create("Floor").Add<BoxCollider>(Vector3(200, 1, 200), Vector3(0, -0.5f, 0));

    DamageStat = AddBattleStat(ResourceType::Damage);
    HealthStat = AddBattleStat(ResourceType::Health);
    GatherStat = AddBattleStat(ResourceType::GatherSpeed);

    Bullet = &AddProjectile<DirectionalMoveProjectile, RaycastHitProjectile>();
    // The ranges differ so that a test can tell from the attack radius which of the guns is in
    // use. The first, with range 5, is also the fallback weapon.
    for (const float range : {5.0f, 6.0f, 7.0f}) {
        Guns.push_back(&AddWeapon<GunObject>(*Bullet));
        Guns.back()->AttackRadius = range;
    }
    SecondWeapon = &AddWeapon<SwordObject>(*Bullet, 2);
    Evolutions = &Assets::Add<WeaponEvolutionLibrary>("Evolutions");
    Evolutions->Evolutions.push_back({1, Guns});
}

// The returned template keeps a pointer to this fixture, so it must not be used after the test has
// ended. The nickname and the extra step are copied into it and may go out of scope.
Prefab CombatTest::FighterTemplate(std::string nickname, Extra extra)
{
    return {"Fighter", [this, nickname, extra](SceneObject& root) {
                root.Layer = FIGHTER;
                auto& health = root.Add<ActorHealth>();
                health.NicknameHolder = root.Add<NicknameHolder>();
                health.NicknameHolder->Nickname = nickname;
                health.DodgeTextPrefab = _dodgeText;
                health.DodgeController = root.Add<DodgeController>();
                health.WeaponSpawner = root.Add<WeaponSpawner>();
                // The order of these steps matters. The senses read the weapon spawner, the body
                // needs the stats and the enemy detector, the model needs both detectors, and
                // arming needs the hands that the model adds.
                AddBattleStats(health);
                AddSenses(health);
                AddBody(health);
                AddModel(health);
                ArmFighter(health);
                // The extra step runs last, on a fully built fighter, and is skipped when none was
                // given.
                if (extra) {
                    extra(health);
                }
            }};
}

void CombatTest::AddBattleStats(ActorHealth& health) const
{
    SceneObject& root = health.GetObject();
    health.StatsController = root.Add<FixedStats>();
    StatHolder& stats = *health.StatsController->CurrentStats;
    // The stats are created anew for each fighter, so changing one fighter's numbers leaves the
    // others alone. AttackSpeed is read at this moment, so a test has to set it before the fighter
    // is made.
    stats.MaxHealth = std::make_shared<Stat>(100.0f);
    stats.Damage = std::make_shared<Stat>(10.0f);
    stats.MovementSpeed = std::make_shared<Stat>(4.0f);
    stats.AttackSpeed = std::make_shared<Stat>(AttackSpeed);

    health.HealthStat = HealthStat;
    health.HealthEvolutions = root.Add<HealthEvolutions>();
    // There are three multipliers, as many as the MaxLevel that AddBattleStat sets.
    health.HealthEvolutions->HealthMultipliers = {1.0f, 1.555f, 2.0f};
    health.BattleStats = root.Add<BattleStatsController>();
    health.BattleStats->Inventory = root.Add<ResourceInventory>();
    health.BattleStats->Inventory->BattleStats = health.BattleStats;
    // One pass fills both lists, so each stat that has a holder also has its item among those the
    // inventory accepts.
    for (BattleStatSo* stat : {DamageStat, HealthStat, GatherStat}) {
        auto& holder = root.Add<BattleStatHolder>();
        holder.Data = stat;
        health.BattleStats->BattleStatHolders.emplace_back(holder);
        health.BattleStats->Inventory->PossibleItems.push_back(stat->ItemToCollect);
    }
}

void CombatTest::AddSenses(ActorHealth& health) const
{
    SceneObject& root = health.GetObject();
    SceneObject& senses = root.AddChild("Senses");
    // The detectors sit on a child so that they can have a layer of their own, apart from the
    // FIGHTER layer of the root.
    senses.Layer = SENSOR;
    senses.Add<CapsuleCollider>(0.1f, 2.0f, Vector3::Up()).SetTrigger(true);
    auto& enemies = senses.Add<EnemyDetector>();
    enemies.BelongsToPlayer = health.IsPlayer();
    enemies.WeaponSpawner = health.WeaponSpawner;
    enemies.EnemyLayerMask = LayerMask::Of(FIGHTER);
    senses.Add<ResourceDetector>().DetectionLayerMask = LayerMask::Of(RESOURCE);
    // Being listed here as one object, both detectors are closed together when the fighter dies.
    health.CloseOnDeath = {senses};

    auto& rings = root.Add<TargetedIndicator>();
    rings.PassiveIndicator = root.AddChild("PassiveRing");
    rings.ActiveIndicator = root.AddChild("ActiveRing");
    // This comes after both rings are assigned, so that the fighter starts out with neither of
    // them shown.
    rings.SetTargeted(false, false);
    health.TargetIndicatorController = rings;
}

void CombatTest::AddBody(ActorHealth& health) const
{
    SceneObject& root = health.GetObject();
    root.Add<Rigidbody>();
    // The capsule is 2 high and centred 1 above the root, so the root's position is at the
    // fighter's feet.
    root.Add<CapsuleCollider>(0.5f, 2.0f, Vector3::Up());
    // This call is virtual: a derived fixture replaces what moves the fighter and keeps the same
    // rigid body and collider.
    AddSteering(health);
}

void CombatTest::AddSteering(ActorHealth& health) const
{
    SceneObject& root = health.GetObject();
    auto& movement = root.Add<JoystickMovement>();
    movement.Actor = root.Add<CharacterBody>();
    movement.StatControllerController = health.StatsController;
    movement.Detector = Part<EnemyDetector>(health);
}

void CombatTest::AddModel(ActorHealth& health) const
{
    SceneObject& model = health.GetObject().AddChild("Model");
    model.Add<Animator>().SetController(_controller);
    auto& locomotion = model.Add<LocomotionAnimations>();
    locomotion.Detector = Part<EnemyDetector>(health);
    auto& gathering = model.Add<GatheringAnimations>();
    gathering.Detector = Part<ResourceDetector>(health);
    // Gathering uses the very detector that locomotion uses, so the two cannot disagree about
    // enemies.
    gathering.EnemyDetectorRef = locomotion.Detector;
    gathering.LocomotionRef = locomotion;

    WeaponSpawner& spawner = *health.WeaponSpawner;
    spawner.LocomotionAnimationsController = locomotion;
    spawner.AnimatorController = AddRig(model, locomotion);
    spawner.GunParentLeft = model.AddChild("LeftHand", {0, 1, 0}).GetTransform();
    spawner.GunParentRight = model.AddChild("RightHand", {0, 1, 0}).GetTransform();
}

void CombatTest::ArmFighter(ActorHealth& health) const
{
    WeaponSpawner& spawner = *health.WeaponSpawner;
    spawner.BattleStats = health.BattleStats;
    spawner.WeaponBattleStat = DamageStat;
    spawner.WeaponLibrary = Evolutions;
    spawner.FallbackWeapon = Guns[0];
    // The guns with ranges 6 and 7 are left out of this list; the spawner is given them through
    // the evolution library.
    spawner.AllWeapons = {Guns[0], SecondWeapon};
    spawner.Detector = Part<EnemyDetector>(health);
    spawner.StatController = health.StatsController;

    auto& activator = health.GetObject().Add<WeaponActivator>();
    activator.EnemyDetector = spawner.Detector;
    activator.ResourceDetector = Part<ResourceDetector>(health);
    // These are the same two hand objects that the spawner was given as gun parents in AddModel.
    activator.WeaponParents = {spawner.GunParentLeft->GetObject(), spawner.GunParentRight->GetObject()};
}

// Players and bots come from the same template and differ here in nothing but the nickname.
ActorHealth& CombatTest::AddPlayer(Vector3 position, Extra extra)
{
    return *FighterTemplate("You", std::move(extra)).Instantiate(position, {}).GetComponent<ActorHealth>();
}

ActorHealth& CombatTest::AddBot(Vector3 position, Extra extra)
{
    return *FighterTemplate("Rival", std::move(extra)).Instantiate(position, {}).GetComponent<ActorHealth>();
}

SceneObject& CombatTest::AddResource(Vector3 position)
{
    return Build("Resource", [&](SceneObject& object) {
        object.Layer = RESOURCE;
        object.GetTransform().SetPosition(position);
        // The box is 2 high and raised by 1, so it stands on the floor when the position has
        // height 0.
        object.Add<BoxCollider>(Vector3(1, 2, 1), Vector3::Up());
        object.Add<CountingResource>(ResourceDamage);
    });
}

void CombatTest::DressHit(ProjectileHitBehaviour& hit) const
{
    hit.DamageNumberPrefab = _number;
    hit.CritNumberPrefab = _critNumber;
    hit.HeadshotNumberPrefab = _headshotNumber;
}

bool CombatTest::IsShown(const ActorHealth& fighter, std::string_view child)
{
    // The child must exist, because the search result is used unchecked. A child that is itself
    // active still counts as hidden when something above it is switched off.
    return fighter.GetObject().FindChild(child)->IsActiveInHierarchy();
}

void CombatTest::LevelUp(const ActorHealth& fighter, BattleStatSo* stat)
{
    fighter.BattleStats->GetStatHolder(stat)->LevelUp();
}

int CombatTest::CountActive(std::string_view name)
{
    // Just objects at the top of the scene are looked at, so an active child with a matching name
    // is not counted. The name has to match in full.
    return static_cast<int>(std::ranges::count_if(SceneObject::Roots(), [&](const Transform* root) {
        return root->GetObject().Name == name && root->GetObject().IsActiveInHierarchy();
    }));
}

std::vector<Ref<ProjectileObjectBase>> CombatTest::Projectiles()
{
    return SceneObject::FindAll<ProjectileObjectBase>();
}

} // namespace Testing
