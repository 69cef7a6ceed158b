/*
 * Fires projectiles of several kinds between a player and a bot and checks their flight, their
 * hits and the marks and warnings they leave. Launch takes an object from the pool, its move
 * behaviour carries it and its hit behaviour deals the damage. A finished projectile goes back to
 * the pool, so several tests launch again to show that nothing of the last flight remains. The
 * statistical tests skip the flight and call the hit behaviour directly, thousands of times.
 */
#include "engine/physics/Collider.h"
#include "engine/render/DecalProjector.h"
#include "engine/save/SaveStore.h"
#include "engine/scene/Time.h"
#include "game/battle/detection/EnemyDetector.h"
#include "game/battle/dodging/DodgeController.h"
#include "game/battle/indicators/Indicators.h"
#include "game/battle/projectiles/AreaHitProjectiles.h"
#include "game/battle/projectiles/RayHitProjectiles.h"
#include "game/battle/projectiles/TrajectoryMoveProjectile.h"
#include "game/battle/weapons/WeaponObjectBase.h"
#include "game/progression/stats/StatControllerCore.h"
#include "game/support/CombatTest.h"

namespace {

using namespace Engine;
using namespace Game;

/// The player at the origin, and a bot 4 ahead.
class ProjectilesTest : public Testing::CombatTest {
protected:
    // The fighters below are built before this body runs, so a test begins with both of them
    // settled.
    ProjectilesTest() { Settle(); }

    /// From chest height just before `owner`, along z.
    static Ref<ProjectileObjectBase> Launch(ProjectileDataSo& data, ActorHealth& owner, float range = 20)
    {
        return ProjectileObjectBase::Launch(data, owner.GetTransform().Position() + Vector3(0, 1, 1), {}, range, owner);
    }

    Ref<ProjectileObjectBase> ThrowBomb(Vector3 landing)
    {
        const Ref<ProjectileObjectBase> bomb = Launch(Bomb, Player);
        bomb->MoveBehaviour.As<TrajectoryMoveProjectile>()->Throw(landing);
        return bomb;
    }

    // Takes a pointer to member, so one helper serves any stat. It replaces the whole Stat, and
    // modifiers on the old one go with it.
    static void SetStat(const ActorHealth& fighter, std::shared_ptr<Stat> StatHolder::*stat, float value)
    {
        (*fighter.StatsController->CurrentStats).*stat = std::make_shared<Stat>(value);
    }

    ActorHealth& Player = AddPlayer();
    ActorHealth& Bot = AddBot({0, 0, 4});
    ProjectileDataSo& Bomb = AddProjectile<TrajectoryMoveProjectile, RadiusHitProjectile>([](auto& move, auto& hit) {
        move.HitBehaviour = move.RadiusHitProjectile = hit;
        move.JumpPower = 2;
        move.Indicator = Prefab("Circle", [](SceneObject& object) {
            // The indicator draws through a projector on the same object, which the throw test
            // later finds in the scene.
            object.Add<CircleIndicator>().Projector = object.Add<DecalProjector>();
        });
        hit.HitRadius = 2.5f;
    });
    ProjectileDataSo& Slash = AddProjectile<DirectionalMoveProjectile, TriggerHitProjectile>(
        [](auto& /*move*/, auto& hit) { hit.GetObject().template Add<BoxCollider>().SetTrigger(true); });
};

TEST_F(ProjectilesTest, AFlightEndsATenthBeyondItsRangeOnTheGroundOrWithItsLifeTime)
{
    ProjectileObjectBase::Launch(*Bullet, {20, 1, 0}, {}, 5, Player);
    Bullet->LifeTime = 1;
    // Fired straight up, it covers no ground and so can't reach its range of 5. Its life of one
    // second ends it instead, between frames 58 and 61.
    ProjectileObjectBase::Launch(*Bullet, {20, 1, 0}, Quaternion::Euler(-90, 0, 0), 5, Player);

    for (const auto& [frames, flying] : {std::pair{32, 2U}, {2, 1U}, {24, 1U}, {3, 0U}}) {
        Step(frames);
        EXPECT_EQ(Projectiles().size(), flying);
    }
}

TEST_F(ProjectilesTest, AWeavingProjectileLeavesItsLineButStandsStillInAPause)
{
    auto& data = AddProjectile<SinMoveProjectile, RaycastHitProjectile>([](auto& move, auto& /*hit*/) {
        // Ranges of a single value take the chance out of the weave.
        move.AmplitudeRange = {0.1f, 0.1f};
        move.FrequencyRange = {2, 2};
    });
    // Launched by the bot, it starts at z 5 and has nobody ahead of it.
    const Transform& weaver = Launch(data, Bot)->GetTransform();
    Step(10);
    EXPECT_GT(weaver.Position().X, 0.5f);

    Time::SetScale(0);
    const Vector3 paused = weaver.Position();
    Step(10);
    // Compared exactly: a sideways shift that ignored the time scale would show up here.
    EXPECT_EQ(weaver.Position(), paused);
}

TEST_F(ProjectilesTest, ABulletThatMeetsAnObstacleFliesOnSpentAndIsFreshWhenReused)
{
    SceneObject& obstacle = AddResource({0, 0, 2.5f});
    const Ref<ProjectileObjectBase> bullet = Launch(*Bullet, Player, 8);
    // The bullet meets the obstacle at z 2.5 and has to pass the bot at z 4 without harming it,
    // now that it is spent.
    RunFor(0.6f);
    EXPECT_GT(bullet->GetTransform().Position().Z, 6);
    EXPECT_EQ(Bot.CurrentHealth(), 100);

    obstacle.Destroy();
    RunFor(0.5f);
    // The same object comes back from the pool. Were it still marked as spent, it would fly
    // through the bot again.
    EXPECT_EQ(Launch(*Bullet, Player), bullet);
    RunFor(0.4f);
    EXPECT_EQ(Bot.CurrentHealth(), 90);
    EXPECT_EQ(Bot.KillerHealthCore(), Ref(Player));
    EXPECT_TRUE(Projectiles().empty());
}

TEST_F(ProjectilesTest, ABulletHitsAFighterWhoStepsOntoItBetweenTwoFrames)
{
    const Ref<ProjectileObjectBase> bullet = Launch(*Bullet, Player, 8);
    RunFor(0.1f);
    ASSERT_EQ(Bot.CurrentHealth(), 100);
    // Puts the bot around the bullet instead of in its path, so the hit can't come from looking
    // ahead alone.
    Bot.GetTransform().SetPosition(bullet->GetTransform().Position().Flat());
    RunFor(0.1f);
    EXPECT_EQ(Bot.CurrentHealth(), 90);
}

TEST_F(ProjectilesTest, TheSpawnCheckHitsAnEnemyThatTheMuzzleReachesPast)
{
    auto& data = AddProjectile<DirectionalMoveProjectile, RaycastHitProjectile>(
        [](auto& /*move*/, auto& hit) { hit.CheckHitOnSpawn = true; });
    // The muzzle is at z 5, behind the bot at z 4. The check at launch uses the projectile up, so
    // there is none to return.
    EXPECT_FALSE(ProjectileObjectBase::Launch(data, {0, 1, 5}, {}, 5, Player));
    EXPECT_EQ(Bot.CurrentHealth(), 90);
}

TEST_F(ProjectilesTest, ASlashPassesThroughEveryEnemyAndHurtsEachOnceAFlight)
{
    const ActorHealth& behind = AddBot({0, 0, 7});
    // The second flight shows that the record of fighters already hurt doesn't outlive the first.
    for (const float health : {90.0f, 80.0f}) {
        Launch(Slash, Player, 8);
        RunFor(1.0f);
        EXPECT_EQ(Bot.CurrentHealth(), health);
        EXPECT_EQ(behind.CurrentHealth(), health);
    }
}

// The landing is 2 away from the bot, from near and from the thrower, and 4 from far. With a
// radius of 2.5 the first three are in reach, and the thrower is spared as the owner.
TEST_F(ProjectilesTest, AThrowMarksItsLandingAndBurstsOnEveryoneThereButItsOwner)
{
    const ActorHealth& near = AddBot({2, 0, 2});
    const ActorHealth& far = AddBot({-4, 0, 2});
    const int& landings = CountOf(ThrowBomb({0, 1, 2})->MoveBehaviour->OnMovementComplete);
    const auto circle = SceneObject::FindAny<DecalProjector>();
    // The width is twice the hit radius of 2.5. The projector hangs 0.2 above the landing and
    // points down.
    EXPECT_EQ(circle->Size, Vector3(5, 5, 2));
    EXPECT_TRUE(Testing::Near(circle->GetTransform().Position(), {0, 1.2f, 2}));
    EXPECT_TRUE(Testing::Near(circle->GetTransform().Forward(), Vector3::Down()));

    RunFor(0.5f);
    EXPECT_EQ(landings, 1);
    EXPECT_EQ(Bot.CurrentHealth(), 90);
    EXPECT_EQ(near.CurrentHealth(), 90);
    EXPECT_EQ(far.CurrentHealth(), 100);
    EXPECT_EQ(Player.CurrentHealth(), 100);
    EXPECT_EQ(CountActive("Circle") + CountActive("Projectile"), 0);
}

TEST_F(ProjectilesTest, FlightTimeGrowsWithDistanceAndHeight)
{
    // Both throws cover 4 along the ground. Starting 3 higher is what lengthens the second.
    EXPECT_NEAR(TrajectoryMoveProjectile::CalculateTimeToReachTarget({}, {4, 0, 0}, 10, 9.81f), 0.28736f, 1e-4f);
    EXPECT_NEAR(TrajectoryMoveProjectile::CalculateTimeToReachTarget({0, 3, 0}, {4, 0, 0}, 10, 9.81f), 1.0983f, 1e-4f);
}

TEST_F(ProjectilesTest, ADeadFightersShotsVanishWithTheirMarksButNotOnesReusedByOthers)
{
    Launch(*Bullet, Player);
    RunFor(0.5f);
    // The player's first bullet has hit the bot and gone back to the pool, so this launch hands
    // the same object to a new owner. The player's death must not take it along.
    const Ref<ProjectileObjectBase> reused = Launch(*Bullet, Bot);
    Launch(*Bullet, Player);
    ThrowBomb({0, 0, 4});
    Step(2);

    Kill(Player);
    EXPECT_EQ(Projectiles(), std::vector{reused});
    Step();
    EXPECT_EQ(CountActive("Circle"), 0);
    RunFor(1.0f);
    // The 10 lost came from the first bullet. The second bullet and the bomb vanished before they
    // could land.
    EXPECT_EQ(Bot.CurrentHealth(), 90);
}

TEST_F(ProjectilesTest, ZonesTakeTheShapeOfTheFlightAndEndWithIt)
{
    auto& weapon = Part<WeaponObjectBase>(Player);
    // NotifySpawnProjectile writes the shape into the box it is given, so the test keeps the
    // pointer and reads the result from it.
    const auto path = BoxInfo::At({0, 1, 1}, {});
    Launch(*Bullet, Player)->HitBehaviour->NotifySpawnProjectile(path, weapon);
    EXPECT_EQ(path->HalfExtents.Z, 100);
    EXPECT_TRUE(Testing::Near(path->Center, {0, 1, 51}));

    const auto sweep = BoxInfo::At({}, {});
    Launch(Slash, Player, 3)->HitBehaviour->NotifySpawnProjectile(sweep, weapon);
    EXPECT_EQ(sweep->HalfExtents.Z, 3);
    EXPECT_TRUE(Testing::Near(sweep->Center, {0, 1, 2.5f}, 0.05f));

    ThrowBomb({0, 1, 4})->HitBehaviour->NotifySpawnProjectile(SphereInfo::At({0, 1, 4}), weapon);
    // One zone each for the bullet, the slash and the bomb.
    EXPECT_EQ(Bot.DodgeController->Zones().size(), 3U);
    EXPECT_TRUE(Bot.DodgeController->IsInDanger());
    RunFor(0.5f);
    EXPECT_TRUE(Bot.DodgeController->Zones().empty());
}

TEST_F(ProjectilesTest, NumbersShowOnlyInThePlayersFightsAndTellACriticalHit)
{
    const ActorHealth& third = AddBot({0, 0, 8});
    Launch(*Bullet, Bot);
    RunFor(0.4f);
    EXPECT_EQ(third.CurrentHealth(), 90);
    EXPECT_EQ(CountActive("Number"), 0);

    // Starts behind the player, so the bot's shot flies into the player's back.
    ProjectileObjectBase::Launch(*Bullet, {0, 1, -1}, {}, 5, Bot);
    SetStat(Player, &StatHolder::CritChance, 100);
    SetStat(Player, &StatHolder::CritDamage, 250);
    Launch(*Bullet, Player);
    RunFor(0.4f);
    // The plain number belongs to the bot's hit on the player, the critical one to the player's
    // hit on the bot.
    EXPECT_EQ(CountActive("Number"), 1);
    EXPECT_EQ(CountActive("Crit"), 1);
    // 250 percent of 10 is 25.
    EXPECT_EQ(Bot.CurrentHealth(), 75);
}

TEST_F(ProjectilesTest, HeadshotsAreThePlayersAloneAndRarerWithFasterWeapons)
{
    SaveStore::Save("perk_headshot", true);
    const struct {
        ActorHealth& Owner;
        int FirePerMinute;
        float BaseDamage;
        int Percent;
        float Damage;
    } cases[] = {{Player, 60, 0.25f, 5, 2}, {Player, 30, 0.75f, 9, 8}, {Player, 250, 3, 1, 30}, {Bot, 30, 1, 0, 0}};

    for (const auto& row : cases) {
        Guns[0]->FirePerMinute = row.FirePerMinute;
        SetStat(row.Owner, &StatHolder::Damage, row.BaseDamage);
        const Ref<ProjectileHitBehaviour> hit = Launch(*Bullet, row.Owner)->HitBehaviour;
        int headshots = 0;
        for (int i = 0; i < 50'000; ++i) {
            const DamageRoll roll = hit->GetDamage();
            headshots += roll.IsHeadshot ? 1 : 0;
            ASSERT_EQ(roll.Damage, roll.IsHeadshot ? row.Damage : row.BaseDamage);
        }
        // One percent of 50,000 rolls is 500. The tolerance of 200 is several standard deviations
        // wide, yet still tells neighbouring percentages apart.
        EXPECT_NEAR(headshots, row.Percent * 500, 200);
    }
}

TEST_F(ProjectilesTest, LuckyArmorDodgesOneHitInTwentyForThePlayerAlone)
{
    SaveStore::Save("perk_lucky_armor", true);
    ActorHealth& thrower = AddBot({0, 0, 30});
    constexpr int BURSTS = 2000;
    for (ActorHealth* fighter : {&Player, &Bot}) {
        // Enough health for twice the damage to come, so neither fighter dies on the way.
        fighter->SetMaxHealth(20 * BURSTS, false);
    }
    RaycastHit between;
    // Halfway between the two, so that one burst reaches both.
    between.Point = {0, 1, 2};
    for (int i = 0; i < BURSTS; ++i) {
        const Ref<ProjectileHitBehaviour> hit = Launch(Bomb, thrower)->HitBehaviour;
        // Keeps thousands of damage numbers out of the scene.
        hit->ShowDamageText = false;
        hit->RegisterHit(between);
    }

    // No time has passed since the bursts, so the labels are all still there to be counted.
    const int dodges = CountActive("Dodge");
    EXPECT_NEAR(dodges, BURSTS / 20, 35);
    EXPECT_EQ(Bot.CurrentHealth(), 10 * BURSTS);
    // Each dodge saves the player 10, which ties the health left to the labels shown.
    EXPECT_EQ(Player.CurrentHealth(), 10 * (BURSTS + dodges));
}

TEST_F(ProjectilesTest, ALootersShotHarvestsResourcesAndEndsHarmlesslyOnAnythingElse)
{
    auto& data = AddProjectile<DirectionalMoveProjectile, LooterHitProjectile>();
    AddResource({0, 0, 7});
    // Stopped by the bot at z 4. The bot's own shot starts beyond it, at z 5, and reaches the
    // resource.
    Launch(data, Player);
    Launch(data, Bot);
    RunFor(0.4f);
    EXPECT_EQ(ResourceDamage, 50);
    EXPECT_EQ(Bot.CurrentHealth(), 100);
    EXPECT_TRUE(Projectiles().empty());
}

} // namespace
