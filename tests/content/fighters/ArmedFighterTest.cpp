#include "content/battle/weapons/Weapons.h"
#include "content/fighters/DuelTest.h"
#include "engine/scene/Time.h"
#include "game/battle/weapons/WeaponDataSoBase.h"
#include "game/battle/weapons/WeaponSpawner.h"
#include "game/progression/stats/StatControllerCore.h"

using namespace Engine;
using namespace Game;

namespace {

constexpr int LAST_LEVEL = 5;
constexpr float ENDLESS_HEALTH = 1e6f;

class ArmedFighterTest : public Testing::DuelTest {
protected:
    float Range() const { return Hero->WeaponSpawner->CurrentWeapon->AttackRadius; }

    /// What the player does to a fresh rival at that distance, in damage stats a second.
    float MeasureDamageRate(float distance)
    {
        constexpr float SECONDS = 12.0f;
        Hero->SetImmortal(true);
        Hero->StatsController->CurrentStats->CritChance = std::make_shared<Stat>();
        const Ref<ActorHealth> rival = AddRival(Vector3(0.6f, 0, 0.8f) * distance);
        rival->SetMaxHealth(ENDLESS_HEALTH, false);
        Player.Wait(SECONDS);
        const float dealt = ENDLESS_HEALTH - rival->CurrentHealth();
        rival->GetObject().Destroy();
        Player.Wait(1.5f);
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
        ASSERT_EQ(Hero->WeaponSpawner->CurrentWeapon->Name, Format("{}{}", GetParam(), level));

        const float usual = MeasureDamageRate(Range() * 0.8f);
        const float nearest = MeasureDamageRate(1.15f);
        // A rival is in range as soon as its side is.
        const float furthest = MeasureDamageRate(Range() + 0.5f);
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

    ASSERT_TRUE(Player.WaitUntil([&] { return rival->IsDead(); }, 10.0f));
    EXPECT_GT(Time::Now() - start, 3.0f);
    EXPECT_LT(Hero->HealthPercentage(), 0.9f) << "the rival shoots back";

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

    const auto warm = SceneObject::FindAll<Component>(Inactive::Include);
    Player.Wait(20.0f);
    EXPECT_EQ(SceneObject::FindAll<Component>(Inactive::Include).size(), warm.size());
    EXPECT_TRUE(std::ranges::all_of(warm, [](Ref<Component> component) { return static_cast<bool>(component); }));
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
