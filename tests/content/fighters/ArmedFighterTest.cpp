/*
 * Lets the player fight standing rivals in a real arena and checks the weapons by what they do
 * there: damage, kills, effects, indicators and the objects they create. The parameterized tests
 * run once for each of five weapons, the others pick their own. EnterArenaWith comes first in each
 * test, because the rest works through the Hero it sets. MeasureDamageRate is the common yardstick
 * for comparing distances, evolutions and weapons.
 */
#include "content/battle/weapons/Weapons.h"
#include "content/fighters/DuelTest.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Time.h"
#include "game/battle/actors/TargetedIndicator.h"
#include "game/battle/projectiles/ProjectileHitBehaviour.h"
#include "game/battle/weapons/GunLaserController.h"
#include "game/battle/weapons/WeaponDataSoBase.h"
#include "game/battle/weapons/WeaponObjectBase.h"
#include "game/battle/weapons/WeaponSpawner.h"
#include "game/progression/stats/StatControllerCore.h"
#include "torvelin/materials/MaterialFxRenderer.h"

using namespace Engine;
using namespace Game;

namespace {

constexpr int LAST_LEVEL = 5;
// Enough that no rival dies while it is measured, yet small enough for a float: near a million its
// steps are 0.0625, so the damage taken off still shows.
constexpr float ENDLESS_HEALTH = 1e6f;

class ArmedFighterTest : public Testing::DuelTest {
protected:
    // Read from the weapon in hand, so it holds for the arena entered last.
    float Range() const { return Hero->WeaponSpawner->CurrentWeapon->AttackRadius; }

    static float FlashOf(const ActorHealth& fighter)
    {
        using Torvelin::MaterialFxHelpers::MaterialFxRenderer;
        // The flash is a layer of the skin's material, and its alpha is 0 while the fighter does
        // not flash.
        const auto skin = fighter.GetComponentInChildren<MaterialFxRenderer>()->GetComponent<Renderer>();
        return skin->GetMaterial().GetFloat(MaterialFxRenderer::Layer3Alpha);
    }

    /// What the player does to a fresh rival at that distance, in damage stats a second.
    float MeasureDamageRate(float distance)
    {
        constexpr float SECONDS = 12.0f;
        // The rival shoots back, and a player who died within the twelve seconds would spoil the
        // rate.
        Hero->SetImmortal(true);
        // Critical hits would make the result a matter of luck, so an empty stat takes the place
        // of their chance.
        Hero->StatsController->CurrentStats->CritChance = std::make_shared<Stat>();
        // The direction has length 1, as 0.36 + 0.64 = 1, so a distance of 5 puts the rival at (3,
        // 0, 4) from the player.
        const Ref<ActorHealth> rival = AddRival(Vector3(0.6f, 0, 0.8f) * distance);
        rival->SetMaxHealth(ENDLESS_HEALTH, false);
        Player.Wait(SECONDS);
        const float dealt = ENDLESS_HEALTH - rival->CurrentHealth();
        rival->GetObject().Destroy();
        // Shots still under way at the old rival get time to end before the next measurement
        // begins.
        Player.Wait(1.5f);
        // Dividing by the damage stat leaves the strength of the weapon: 600 health lost in 12
        // seconds at a stat of 10 is a rate of 5.
        return dealt / SECONDS / Hero->StatsController->CurrentStats->Damage->Value();
    }
};

class EachWeaponTest : public ArmedFighterTest, public ::testing::WithParamInterface<const char*> {};

INSTANTIATE_TEST_SUITE_P(Weapons, EachWeaponTest, ::testing::Values("Gun", "Bow", "Sword", "Hammer", "Kunai"),
                         [](const auto& info) { return std::string(info.param); });

TEST_P(EachWeaponTest, EveryEvolutionHitsFromPointBlankToTheEdgeOfItsRangeAndHarderThanTheLast)
{
    float previous = 0.0f;
    for (int level = 1; level <= LAST_LEVEL; ++level) {
        SCOPED_TRACE(level);
        EnterArenaWith(GetParam(), level);
        // The weapon in hand must be the model of this evolution, such as Gun3 at level 3, or the
        // rates below would be those of another one.
        ASSERT_EQ(Hero->WeaponSpawner->CurrentWeapon->AssetName, Format("{}{}", GetParam(), level));

        const float usual = MeasureDamageRate(Range() * 0.8f);
        const float nearest = MeasureDamageRate(1.15f);
        // A rival is in range as soon as its side is.
        const float furthest = MeasureDamageRate(Range() + 0.5f);
        // Each evolution has to beat the last by more than a tenth: after a rate of 2.0 it needs
        // over 2.2. The first is compared with 0, so it only has to hit at all.
        EXPECT_GT(usual, previous * 1.1f);
        EXPECT_GT(nearest, usual * 0.7f);
        EXPECT_GT(furthest, usual * 0.6f);
        previous = usual;
    }
}

TEST_P(EachWeaponTest, WinsADuelInSeveralSecondsAndLeavesAGrave)
{
    EnterArenaWith(GetParam());
    const Ref<ActorHealth> rival = AddRival({0, 0, 4});
    const float start = Time::Now();
    EXPECT_TRUE(Play("expect Rival"));

    // Together with the check below, the duel has to last more than 3 seconds and no more than
    // about 10.
    ASSERT_TRUE(Player.WaitUntil([&] { return rival->IsDead(); }, 10.0f));
    EXPECT_GT(Time::Now() - start, 3.0f);
    EXPECT_LT(Hero->HealthPercentage(), 0.9f) << "the rival shoots back";

    // The reference turns false once the rival's object is destroyed, which has to follow its
    // death within 6 seconds.
    EXPECT_TRUE(Player.WaitUntil([&] { return !rival; }, 6.0f));
    EXPECT_NEAR(Find("Grave").GetTransform().Position().Z, 4.0f, 1.5f);
}

TEST_P(EachWeaponTest, CreatesNothingPerShotOnceThePoolsAreWarm)
{
    EnterArenaWith(GetParam(), LAST_LEVEL);
    Hero->SetImmortal(true);
    AddRival({0, 0, 4}).SetMaxHealth(ENDLESS_HEALTH, false);
    // A run of critical hits would rightly need more of their numbers than any run before it.
    for (const auto stats : SceneObject::FindAll<StatControllerCore>()) {
        stats->CurrentStats->CritChance = std::make_shared<Stat>();
    }
    Player.Wait(20.0f);

    // Inactive objects are counted too, since those resting in a pool are switched off.
    const auto warm = SceneObject::FindAll<Component>(Inactive::Include);
    Player.Wait(20.0f);
    // An equal count alone would miss one object destroyed and another created in its place. As
    // the old ones must also all be alive, the two sets are the same.
    EXPECT_EQ(SceneObject::FindAll<Component>(Inactive::Include).size(), warm.size());
    EXPECT_TRUE(std::ranges::all_of(warm, [](Ref<Component> component) { return static_cast<bool>(component); }));
}

TEST_P(EachWeaponTest, AHitBurstsAndFlashesOnlyItsVictimRedForAMoment)
{
    EnterArenaWith(GetParam());
    Hero->SetImmortal(true);
    ActorHealth& rival = AddRival({0, 0, 4});
    // Far behind the player and out of the fight, it shows that a hit does not light up the other
    // fighters.
    const ActorHealth& bystander = AddRival({0, 0, -14});
    ASSERT_TRUE(Player.WaitUntil([&] { return rival.HealthPercentage() < 1.0f; }, 3.0f));
    auto shots = SceneObject::FindAll<ProjectileHitBehaviour>(Inactive::Include);
    // The rival fires as well, so only the player's own projectiles may tell which burst to look
    // for.
    std::erase_if(shots, [this](const auto& shot) { return shot->OwnerHealth != Hero; });
    const Prefab& burst = shots.at(0)->HitParticle;
    EXPECT_TRUE(std::ranges::any_of(SceneObject::FindAll<ParticleSystem>(), [&](const auto& particles) {
        // An object made from a prefab knows its origin, which tells this burst from other
        // particles; the distance ties it to the victim.
        return particles->GetObject().Origin() == burst &&
               Distance(particles->GetTransform().Position(), rival.GetTransform().Position()) < 2.0f;
    }));

    // With the player switched off no further hit can renew the flash, so it has to rise from this
    // one and then fade to exactly 0.
    Hero->GetObject().SetActive(false);
    EXPECT_TRUE(Player.WaitUntil([&] { return FlashOf(rival) > 0.45f; }, 0.3f));
    EXPECT_EQ(FlashOf(bystander), 0.0f);
    Player.Wait(1.5f);
    EXPECT_EQ(FlashOf(rival), 0.0f);
}

TEST_F(ArmedFighterTest, AFallenPlayerNeitherTurnsToARivalNorMarksIt)
{
    EnterArenaWith("Gun");
    ActorHealth& rival = AddRival({0, 0, 4});
    Player.Wait(0.3f);
    const TargetedIndicator& rings = *rival.TargetIndicatorController;
    ASSERT_TRUE(rings.ActiveIndicator->IsActiveSelf());

    Hero->TakeDamage(Hero->MaxHealth, nullptr);
    // The rival moves from straight ahead to the player's right. Had the player turned after it,
    // Forward().Z would drop towards 0; above 0.99 it is within about 8 degrees of where it was.
    rival.GetTransform().SetPosition({4, 0, 0});
    Player.Wait(0.5f);
    EXPECT_GT(Hero->GetTransform().Forward().Z, 0.99f);
    EXPECT_FALSE(rings.ActiveIndicator->IsActiveSelf());
    EXPECT_FALSE(rings.PassiveIndicator->IsActiveSelf());
}

TEST_F(ArmedFighterTest, TheLaserSightRunsFromTheMuzzleTowardsTheTarget)
{
    EnterArenaWith("Gun");
    const Vector3 way(0.6f, 0, 0.8f);
    AddRival(way * 5.0f);
    Player.Wait(0.3f);

    const GunLaserController& laser = Find<GunLaserController>("Player");
    const Vector3 start = laser.Line->Positions.at(0);
    const Vector3 beam = laser.Line->Positions.at(1) - start;
    EXPECT_LT(Distance(start, Hero->WeaponSpawner->CurrentWeaponObject->FirePoint->Position()), 0.15f);
    // The beam has its full length whatever the distance of the rival, which stands 5 away.
    EXPECT_NEAR(beam.Length(), laser.MaxDistance, 0.01f);
    // For two directions of length 1, a dot product of 0.95 allows about 18 degrees between them.
    EXPECT_GT(Dot(beam.Normalized(), way), 0.95f);
}

TEST_F(ArmedFighterTest, EachArrowDrawsTheStringFullyAndLetsItGo)
{
    EnterArenaWith("Bow");
    WeaponObjectBase& bow = *Hero->WeaponSpawner->CurrentWeaponObject;
    const auto string = bow.GetComponentInChildren<SkinnedMeshRenderer>();

    // There is no rival in this arena, so the test fires the shots itself and knows when each
    // begins.
    bow.SpawnProjectile();
    Player.Wait(0.25f);
    EXPECT_GT(string->GetBlendShapeWeight(0), 90.0f);
    // The next shot takes over from there.
    bow.SpawnProjectile();
    Player.Wait(0.5f);
    // Half a second into the second shot the string is on its way back, and 0.4 seconds later it
    // must be fully at rest.
    EXPECT_NEAR(string->GetBlendShapeWeight(0), 35.0f, 10.0f);
    Player.Wait(0.4f);
    EXPECT_EQ(string->GetBlendShapeWeight(0), 0.0f);
}

TEST_F(ArmedFighterTest, TheWeaponsAreAboutEquallyStrongAtEveryLevel)
{
    for (const int level : {1, 3, LAST_LEVEL}) {
        std::vector<float> rates;
        for (const char* weapon : {"Gun", "Bow", "Sword", "Hammer", "Kunai"}) {
            EnterArenaWith(weapon, level);
            rates.push_back(MeasureDamageRate(4.0f));
        }
        // Those that are slow or short must hit somewhat harder.
        EXPECT_LT(std::ranges::max(rates), std::ranges::min(rates) * 1.5f) << ::testing::PrintToString(rates);
    }
}

} // namespace
