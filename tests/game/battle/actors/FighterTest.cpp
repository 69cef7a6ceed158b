/*
 * Exercises a fighter's health and what hangs on it: levels, a damage perk, the hit reaction,
 * death, the grave, weapons carried on the back and touched pickups. Tests put fighters into the
 * battle with AddPlayer or AddBot, whose callback wires extra parts, then change health, stats or
 * positions. Settle, Step and RunFor let the game react before results are read. Where a test runs
 * for a set time, the limits on both sides of an event matter, so changing one duration shifts the
 * later ones.
 */
#include "engine/effects/FloatingNumber.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/save/SaveStore.h"
#include "game/battle/actors/AIHealth.h"
#include "game/battle/actors/ActorBackWeapons.h"
#include "game/battle/actors/GraveSpawner.h"
#include "game/battle/actors/PlayerCollider.h"
#include "game/battle/animation/LocomotionAnimations.h"
#include "game/battle/detection/EnemyDetector.h"
#include "game/battle/gathering/ResourceDetector.h"
#include "game/support/CombatTest.h"
#include "torvelin/contact/ICollidable.h"

namespace {

using namespace Engine;
using namespace Game;

class FighterTest : public Testing::CombatTest {
protected:
    // Called from the setup callback of AddPlayer, it shares the fighter's own detectors, stats
    // and spawner with the new component, so both react to the same events. The models are
    // children of the two holders, which lets a whole holder be hidden at once.
    void AddBack(ActorHealth& fighter) const
    {
        SceneObject& root = fighter.GetObject();
        auto& back = root.Add<ActorBackWeapons>();
        back.ResourceDetector = Part<ResourceDetector>(fighter);
        back.EnemyDetector = Part<EnemyDetector>(fighter);
        back.BattleStats = fighter.BattleStats;
        back.Spawner = fighter.WeaponSpawner;
        back.WeaponStat = DamageStat;
        back.HarvestStat = GatherStat;
        back.WeaponHolder = root.AddChild("BackWeapons");
        back.ToolsHolder = root.AddChild("BackTools");
        // "Other" carries a weapon outside the Guns list, so it is the model that should be
        // dropped.
        for (const auto& [name, data] : {std::pair{"Other", SecondWeapon}, {"Gun1", Guns[0]}, {"Gun2", Guns[1]}}) {
            auto& model = back.WeaponHolder->AddChild(name).Add<ActorBackWeaponObject>();
            model.WeaponData = data;
            back.Weapons.emplace_back(model);
        }
        for (const char* name : {"Tool1", "Tool2"}) {
            back.Tools.emplace_back(back.ToolsHolder->AddChild(name).GetTransform());
        }
    }

    const ParticleEffect& Dust = Assets::Add<ParticleEffect>("Dust");
    // The builder reads Dust through the fixture when a puff is made, so it must not be run after
    // the fixture is gone.
    Prefab Puff{"Puff", [this](SceneObject& object) { object.Add<ParticleSystem>().Effect = &Dust; }};
};

class Pickup final : public Component, public Torvelin::ICollidable {
public:
    // A count, unlike a flag, also reveals a touch that is reported twice.
    int Touches = 0;

    void OnCollide() override { ++Touches; }
};

TEST_F(FighterTest, AHealthLevelRefillsTheLivingButNotTheDead)
{
    ActorHealth& fighter = AddBot({});
    Settle();
    fighter.TakeDamage(60, nullptr);

    LevelUp(fighter, HealthStat);
    EXPECT_EQ(fighter.MaxHealth, 155);
    EXPECT_EQ(fighter.CurrentHealth(), 155);

    // Current health is 0 after this, and the next level must not bring the fighter back.
    Kill(fighter);
    LevelUp(fighter, HealthStat);
    EXPECT_EQ(fighter.CurrentHealth(), 0);
}

TEST_F(FighterTest, EndureSoftensHitsOnlyOnThePlayerBelowAFifthOfItsHealth)
{
    ActorHealth& player = AddPlayer();
    ActorHealth& bot = AddBot({20, 0, 0});
    const struct {
        ActorHealth& Fighter;
        bool HasPerk;
        float Before;
        // Rows two to four each change one thing about the first: health, perk or fighter. A hit
        // of 8 costs only 6 at 19 health with the perk (19 - 6 = 13), while exactly 20 is not yet
        // low enough and takes the full 8 (20 - 8 = 12).
        float After;
    } cases[] = {{player, true, 19, 13}, {player, true, 20, 12}, {player, false, 19, 11}, {bot, true, 19, 11}};

    for (const auto& row : cases) {
        // The perk is saved before the hit in each row, because the saved value carries over from
        // the row before.
        SaveStore::Save("perk_endure", row.HasPerk);
        row.Fighter.SetCurrentHealth(row.Before);
        row.Fighter.TakeDamage(8, nullptr);
        EXPECT_EQ(row.Fighter.CurrentHealth(), row.After);
    }
}

TEST_F(FighterTest, QuickHitsLeaveTheFighterItsSize)
{
    ActorHealth& fighter = AddBot({});
    // Hits two frames apart overlap in their size effect. If each took the already enlarged size
    // as its starting point, the fighter would not return to a scale of one.
    for (int i = 0; i < 10; ++i) {
        fighter.TakeDamage(1, nullptr);
        Step(2);
    }
    EXPECT_GT(fighter.GetTransform().LocalScale().X, 1.0f);
    RunFor(0.2f);
    EXPECT_TRUE(Testing::Near(fighter.GetTransform().LocalScale(), Vector3::One()));
}

TEST_F(FighterTest, DeathSwitchesTheFighterOffBeforeItsListenersHear)
{
    ActorHealth& fighter = AddBot({});
    Settle();
    // Starting from false, the flag also fails the test if the listener is not called.
    bool wasOff = false;
    fighter.OnDeath.Connect(*this, [&] {
        wasOff = Part<Rigidbody>(fighter).IsKinematic() && !Part<Collider>(fighter).IsEnabled() &&
                 !IsShown(fighter, "Senses");
    });

    Kill(fighter);
    EXPECT_TRUE(wasOff);
    EXPECT_FALSE(IsShown(fighter, "RightHand"));
}

TEST_F(FighterTest, OneGraveRisesLateInTheFallAndTakesTheFightersPlace)
{
    Ref<SceneObject> grave;
    const Ref<ActorHealth> fighter = AddBot({3, 0, 4}, [&](ActorHealth& health) {
        auto& locomotion = Part<LocomotionAnimations>(health);
        auto& spawner = locomotion.GetObject().Add<GraveSpawner>();
        // The builder keeps a reference to the spawned grave, which the later position checks
        // need.
        spawner.GravePrefab = Prefab("Grave", [&](SceneObject& object) { grave = object; });
        spawner.HipsTransform = locomotion.GetObject().AddChild("Hips", {0, 0.7f, 0}).GetTransform();
        // Both effects use the same prefab, so a single count of puffs covers either one.
        spawner.DeathParticle = spawner.SpawnParticle = Puff;
        locomotion.GraveSpawner = spawner;
    });
    // Its sensor reaches over the spot, and is no ground.
    AddPlayer({3, 0, 9});
    Settle();

    Kill(*fighter);
    // At 0.8 seconds no puff may exist yet; by 1.2 seconds the grave exists but is still deep
    // below the ground.
    RunFor(0.8f);
    EXPECT_EQ(CountActive("Puff"), 0);
    RunFor(0.4f);
    EXPECT_LT(grave->GetTransform().Position().Y, -1.5f);

    // A second request while the first grave is rising must not create another.
    fighter->GetComponentInChildren<GraveSpawner>()->TrySpawnTomb();
    RunFor(2.1f);
    EXPECT_EQ(CountActive("Grave"), 1);
    // The grave ends at height 0, not at the 0.7 of the hips, and the reference to the fighter is
    // empty because its object is gone.
    EXPECT_TRUE(Testing::Near(grave->GetTransform().Position(), {3, 0, 4}));
    EXPECT_FALSE(fighter);
}

TEST_F(FighterTest, TheWeaponGoesOnTheBackOnlyWhileGatheringInPeace)
{
    ActorHealth& fighter = AddPlayer({}, [&](ActorHealth& health) { AddBack(health); });
    // Weapon in hand and tools on the back go together, and the back weapons are the opposite;
    // Settle comes first so the swap has happened.
    const auto expectArmed = [&](bool isArmed) {
        Settle();
        EXPECT_EQ(IsShown(fighter, "RightHand"), isArmed);
        EXPECT_EQ(IsShown(fighter, "BackTools"), isArmed);
        EXPECT_EQ(IsShown(fighter, "BackWeapons"), !isArmed);
    };
    expectArmed(true);
    EXPECT_FALSE(fighter.GetObject().FindChild("Other"));

    AddResource({0, 0, 1.5f});
    expectArmed(false);
    EXPECT_TRUE(IsShown(fighter, "Gun1"));
    LevelUp(fighter, DamageStat);
    LevelUp(fighter, GatherStat);
    EXPECT_FALSE(IsShown(fighter, "Gun1"));
    EXPECT_TRUE(IsShown(fighter, "Gun2"));

    // The resource is still in reach, so this shows that an enemy takes priority over gathering.
    AddBot({0, 0, 5});
    expectArmed(true);
    // The tool level gained earlier can be checked only now, since the tools on the back were
    // hidden while gathering.
    EXPECT_FALSE(IsShown(fighter, "Tool1"));
    EXPECT_TRUE(IsShown(fighter, "Tool2"));
}

TEST_F(FighterTest, ThePlayerSetsOffWhatItsBodyTouchesButNotWhatIsMerelyInRange)
{
    ActorHealth& player = AddPlayer({}, [](ActorHealth& health) { health.GetObject().Add<PlayerCollider>(); });
    auto& pickup = Make<Pickup>([](Pickup& made) {
        made.GetTransform().SetPosition({3, 1, 0});
        // The trigger sits three units away, within reach of the player's sensor but clear of its
        // body, so the first count has to stay at zero.
        made.GetObject().Add<SphereCollider>().SetTrigger(true);
    });
    Settle();
    EXPECT_EQ(pickup.Touches, 0);

    player.GetTransform().SetPosition({3, 0, 0});
    Settle();
    EXPECT_EQ(pickup.Touches, 1);
}

TEST_F(FighterTest, ASimpleTargetShowsItsDamageAndVanishes)
{
    auto& target = Make<AIHealth>([&](AIHealth& health) {
        // The target has no stats to take its health from, so it keeps its own value.
        health.GetHpFromStat = false;
        health.DamageNumberPrefab = Prefab("Number", [](SceneObject& object) { object.Add<FloatingNumber>(); });
        health.DeathEffect = Puff;
    });
    Settle();
    target.TakeDamage(30, nullptr);
    target.Heal(5);
    // The healing adds no second number.
    EXPECT_EQ(CountActive("Number"), 1);

    Kill(target);
    // The object is switched off rather than destroyed, so the reference stays usable.
    EXPECT_FALSE(target.GetObject().IsActiveSelf());
    EXPECT_EQ(CountActive("Puff"), 1);
}

} // namespace
