/*
 * Fires each kind of weapon at a bot and checks timing, aim, spread, landing zones and damage, and
 * also which weapon a fighter takes. Arm adds the player and sets its attack speed, so bot and
 * scenery can be arranged before it. FireOnce goes round the automatic firing by spawning a weapon
 * and releasing one shot itself, while the other tests let frames run and watch events, health and
 * what is shown.
 */
#include "engine/animation/RigConstraints.h"
#include "engine/core/Math.h"
#include "engine/scene/Time.h"
#include "game/battle/detection/EnemyDetector.h"
#include "game/battle/dodging/DodgeController.h"
#include "game/battle/movement/IMovableActor.h"
#include "game/battle/projectiles/AreaHitProjectiles.h"
#include "game/battle/projectiles/TrajectoryMoveProjectile.h"
#include "game/battle/weapons/WeaponAim.h"
#include "game/battle/weapons/WeaponKinds.h"
#include "game/battle/weapons/WeaponSpawner.h"
#include "game/bots/loadout/BotEquipmentHolder.h"
#include "game/progression/equipment/EquipmentInstance.h"
#include "game/support/CombatTest.h"

namespace {

using namespace Engine;
using namespace Game;

/// The player at the origin, and a bot that never fires 4 ahead.
class WeaponsTest : public Testing::CombatTest {
protected:
    // The attack speed is set before the player is added. Until this has run, Player is null.
    void Arm(float attackSpeed)
    {
        AttackSpeed = attackSpeed;
        Player = AddPlayer();
        Settle();
    }

    /// Fires once, and returns the zones that the bot was told of.
    template <class Kind>
    std::vector<std::shared_ptr<ProjectileInfo>> FireOnce(ProjectileDataSo& projectile, int count, Vector2 spread)
    {
        // The rate of fire is multiplied by the attack speed, so 0 leaves the shot released below
        // as the only one.
        if (!Player) {
            Arm(0);
        }
        WeaponDataSoBase& weapon = AddWeapon<Kind>(projectile);
        weapon.ProjectileCount = count;
        weapon.SpreadAngle = spread;
        Player->WeaponSpawner->SpawnWeapon(weapon);
        const auto& zones = Bot.DodgeController->Zones();
        // The zones known so far are counted, so a second call in the same test returns just its
        // own. A count also stays valid if the list grows, which an iterator might not.
        const auto known = std::ssize(zones);
        Player->WeaponSpawner->CurrentWeaponObject->SpawnProjectile();
        return {zones.begin() + known, zones.end()};
    }

    // Degrees from straight ahead, which is the way to the bot: (0, 0, 1) gives 0, (1, 0, 1) gives
    // 45, and the left side is negative.
    static float YawOf(Vector3 direction) { return std::atan2(direction.X, direction.Z) * RAD_TO_DEG; }

    ActorHealth& Bot = AddBot({0, 0, 4});
    Ref<ActorHealth> Player;
    ProjectileDataSo& Bomb = AddProjectile<TrajectoryMoveProjectile, RadiusHitProjectile>([](auto& move, auto& hit) {
        move.HitBehaviour = hit;
        hit.HitRadius = 1.5f;
    });
};

TEST_F(WeaponsTest, AStandingFighterHitsAtItsRateTimesItsAttackSpeedWithOnePooledBullet)
{
    Guns[0]->FirePerMinute = 30;
    Arm(2);
    std::vector<float> hitTimes;
    Bot.OnTakeDamageEvent.Connect(Bot, [&] { hitTimes.push_back(Time::Now()); });
    RunFor(4.0f);

    ASSERT_EQ(hitTimes.size(), 3U);
    // 30 shots a minute at double speed make one a second, so the first and third hits lie two
    // seconds apart, give or take three frames.
    EXPECT_NEAR(hitTimes[2] - hitTimes[0], 2.0f, 3 * FRAME);
    EXPECT_EQ(Bot.CurrentHealth(), 70);
    // Inactive objects are searched too, so a single find means that the three hits came from one
    // reused bullet.
    EXPECT_EQ(SceneObject::FindAll<ProjectileObjectBase>(Inactive::Include).size(), 1U);
}

TEST_F(WeaponsTest, MovingHoldsTheFireAndAnOverdueShotComesOnStopping)
{
    Arm(1);
    const int& shots = CountOf(Part<FireProcess>(*Player).TriggerFire);
    // Even an input as small as 0.05 counts as moving.
    Part<IMovableActor>(*Player).SetMoveInput({0.05f, 0});
    RunFor(2.0f);
    EXPECT_EQ(shots, 0);
    EXPECT_TRUE(IsShown(Bot, "PassiveRing"));
    EXPECT_FALSE(IsShown(Bot, "ActiveRing"));

    Part<IMovableActor>(*Player).SetMoveInput({});
    Step();
    // The two seconds on the move have used up the wait, so the shot comes in the first frame of
    // standing still.
    EXPECT_EQ(shots, 1);
    EXPECT_FALSE(IsShown(Bot, "PassiveRing"));
    EXPECT_TRUE(IsShown(Bot, "ActiveRing"));
}

TEST_F(WeaponsTest, AShotIsLostWhenItsWeaponGoesBeforeTheClipReleasesIt)
{
    Arm(0);
    Part<FireProcess>(*Player).TriggerFire.Invoke();
    // A level of damage replaces the gun while the clip is still on its way to releasing the
    // bullet, so the release finds its weapon gone.
    LevelUp(*Player, DamageStat);
    RunFor(0.25f);
    EXPECT_TRUE(Projectiles().empty());

    Part<FireProcess>(*Player).TriggerFire.Invoke();
    Kill(*Player);
    RunFor(0.25f);
    EXPECT_TRUE(Projectiles().empty());
}

TEST_F(WeaponsTest, AWeaponThatEvolvedWhilePutAwayFiresOnceItIsDrawn)
{
    Bot.GetTransform().SetPosition({0, 0, 30});
    // With the bot 30 away and a resource within reach, the gun is put away, which the hidden hand
    // confirms.
    AddResource({0, 0, 1.5f});
    Arm(1);
    ASSERT_FALSE(IsShown(*Player, "RightHand"));
    const int& changes = CountOf(Player->WeaponSpawner->OnWeaponChanged);
    LevelUp(*Player, DamageStat);
    LevelUp(*Player, DamageStat);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(Player->WeaponSpawner->CurrentWeapon, Guns[2]);
    EXPECT_EQ(Part<EnemyDetector>(*Player).GetRange(), 7);

    // About 6.4 away, which is inside the new gun's range of 7.
    Bot.GetTransform().SetPosition({5, 0, 4});
    RunFor(2.0f);
    // Two changes of weapon must not leave the earlier guns hanging in the hand.
    EXPECT_EQ(Player->WeaponSpawner->GunParentRight->ChildCount(), 1);
    EXPECT_EQ(Bot.CurrentHealth(), 90);
}

TEST_F(WeaponsTest, ThePlayerTakesItsEquippedWeaponAndABotItsOwnOrTheFallback)
{
    Give(2)->Equip();
    const auto addBotWith = [&](float x, EquipmentList items) -> ActorHealth& {
        return AddBot({x, 0, 0}, [&](ActorHealth& bot) {
            auto& holder = bot.GetObject().Add<BotEquipmentHolder>();
            // Disabled, so the items stay the ones given here.
            holder.SetEnabled(false);
            holder.Equipments = items;
            bot.WeaponSpawner->OverrideInventory = true;
            bot.WeaponSpawner->BotEquipmentHolder = holder;
        });
    };
    // Item 3 comes first and yields no weapon here, so the search must go on to item 2. A bot that
    // has item 3 alone falls back to the first gun.
    const ActorHealth& armed = addBotWith(20, {Item(3), Item(2)});
    const ActorHealth& unarmed = addBotWith(40, {Item(3)});
    Arm(0);

    EXPECT_EQ(Player->WeaponSpawner->CurrentWeapon, SecondWeapon);
    EXPECT_EQ(armed.WeaponSpawner->CurrentWeapon, SecondWeapon);
    EXPECT_EQ(unarmed.WeaponSpawner->CurrentWeapon, Guns[0]);
}

TEST_F(WeaponsTest, AGunAimsAtTheChestAndScattersEachBulletByItself)
{
    FireOnce<GunObject>(*Bullet, 3, {-10, 10});

    const auto bullets = Projectiles();
    ASSERT_EQ(bullets.size(), 3U);
    for (const auto& bullet : bullets) {
        const Vector3 forward = bullet->GetTransform().Forward();
        EXPECT_LE(std::abs(YawOf(forward)), 10.01f);
        // The chest lies 0.5 above the line of fire at a distance of 4, which makes a slope of
        // 0.125.
        EXPECT_NEAR(forward.Y / forward.Flat().Length(), 0.5f / 4, 0.01f);
    }
    EXPECT_NE(bullets[0]->GetTransform().Forward(), bullets[1]->GetTransform().Forward());
}

TEST_F(WeaponsTest, KunaiFanOutLeftFirstAndASwordSendsOneLevelSlash)
{
    FireOnce<KunaiWeaponObject>(*Bullet, 4, {15, 0});
    FireOnce<SwordObject>(*Bullet, 3, {15, 0});

    const auto blades = Projectiles();
    // The first four are the kunai: straight ahead, then left and right in turn, 15 degrees
    // further out each time. The fifth is the sword's slash; its count of 3 and its spread change
    // nothing.
    const float yaws[] = {0, -15, 15, -30, 0};
    ASSERT_EQ(blades.size(), std::size(yaws));
    for (std::size_t i = 0; i < blades.size(); ++i) {
        const Transform& blade = blades[i]->GetTransform();
        // Kunai start half a unit along their own direction, the slash right at the fighter.
        const float headStart = i < 4 ? 0.5f : 0.0f;
        EXPECT_NEAR(YawOf(blade.Forward()), yaws[i], 0.1f);
        EXPECT_TRUE(Testing::Near(blade.Position(), Vector3::Up() + blade.Forward() * headStart, 0.05f));
    }
    EXPECT_NEAR(blades[4]->GetTransform().Forward().Y, 0, 1e-4f);
}

TEST_F(WeaponsTest, ArrowsLandOnTheTargetAndOnAnArcToBothSides)
{
    const auto zones = FireOnce<BowObject>(Bomb, 3, {45, 0});

    ASSERT_EQ(zones.size(), 3U);
    // Turned by 45 degrees at the same distance of 4, an arrow lands 2.83 to the side and 2.83
    // ahead. Which side comes first is left open, so the sign is taken from the second zone.
    const float side = std::copysign(4 * std::sqrt(0.5f), zones[1]->Center.X);
    EXPECT_TRUE(Testing::Near(zones[0]->Center, {0, 0, 4}, 0.05f));
    EXPECT_TRUE(Testing::Near(zones[1]->Center, {side, 0, std::abs(side)}, 0.05f));
    EXPECT_TRUE(Testing::Near(zones[2]->Center, {-side, 0, std::abs(side)}, 0.05f));
    RunFor(1.0f);
    // One hit of 10: the side arrows land about 3.06 from the bot, beyond the bomb's radius of
    // 1.5.
    EXPECT_EQ(Bot.CurrentHealth(), 90);
}

TEST_F(WeaponsTest, OneHammerLandsAboveTheTargetAndSeveralScatterRoundIt)
{
    const Vector3 center{0, 1, 4};
    EXPECT_TRUE(Testing::Near(FireOnce<HammerObject>(Bomb, 1, {2, 0}).at(0)->Center, center, 0.05f));

    const auto zones = FireOnce<HammerObject>(Bomb, 3, {2, 0});
    ASSERT_EQ(zones.size(), 3U);
    for (const auto& zone : zones) {
        EXPECT_NEAR(zone->Center.Y, 1, 0.05f);
        // Accepts 0.001 to 1.999, so each hammer must miss the exact centre and yet stay within
        // the spread of 2.
        EXPECT_NEAR(Distance(zone->Center, center), 1.0f, 0.999f);
    }
}

TEST_F(WeaponsTest, TheArmsAimAtTheEnemyOnlyWhileStanding)
{
    Arm(0);
    SceneObject& target = Player->GetObject().AddChild("Aim");
    auto& constraint = Part<MultiAimConstraint>(*Player);
    // Not 1, so the last check can tell a return to the constraint's own weight from a jump to
    // full weight.
    constraint.Weight = 0.8f;
    auto& aim = target.Add<WeaponAim>();
    aim.Detector = Part<EnemyDetector>(*Player);
    aim.AimConstraints = {constraint};
    aim.Initial();

    Part<IMovableActor>(*Player).SetMoveInput({0.05f, 0});
    RunFor(0.5f);
    EXPECT_NEAR(constraint.Weight, 0, 0.01f);
    Part<IMovableActor>(*Player).SetMoveInput({});
    RunFor(0.5f);
    EXPECT_NEAR(constraint.Weight, 0.8f, 0.01f);
    EXPECT_TRUE(Testing::Near(target.GetTransform().Position(), {0, 1, 4}, 0.05f));
}

} // namespace
