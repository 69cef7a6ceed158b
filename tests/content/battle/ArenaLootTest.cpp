/*
 * Plays the first arena with real assets and checks how resources, chests, pick-ups and pets
 * reward the player. An arena test calls Begin, which loads the scene, waits out the countdown and
 * leaves Hero at the origin with the rivals inactive; then it places what it needs near him and
 * lets game time run until the effect shows. Outcomes are read where the game keeps them, such as
 * stats, balances and the reward holder. The last test needs no arena and loads a broken stat file
 * instead.
 */
#include "content/GameTest.h"
#include "content/audio/Sounds.h"
#include "content/battle/loot/Loot.h"
#include "content/battle/pets/Pets.h"
#include "content/battle/resources/Resources.h"
#include "content/battle/stats/BattleStats.h"
#include "content/fighters/DuelTest.h"
#include "engine/assets/AssetLoader.h"
#include "engine/audio/Audio.h"
#include "game/battle/actors/ActorHealth.h"
#include "game/battle/gathering/ResourceObject.h"
#include "game/battle/items/ItemObject.h"
#include "game/battle/loot/RewardItemObject.h"
#include "game/battle/loot/RewardSpawner.h"
#include "game/battle/stats/BattleStatsController.h"
#include "game/progression/equipment/EquipmentDataSo.h"
#include "game/progression/equipment/PlayerEquipmentInventory.h"
#include "game/progression/rewards/RewardHolder.h"
#include "game/progression/stats/StatControllerCore.h"
#include "game/progression/tokens/PlayerTokenHolderController.h"
#include "support/EngineTest.h"
#include "torvelin/audio/SfxLibrary.h"
#include "torvelin/currency/BalanceManager.h"

#include <filesystem>
#include <fstream>
#include <set>

namespace {

using namespace Content;
using namespace Engine;
using namespace Game;

/// The player alone in the empty middle of the first arena, facing +z; the rivals are switched off.
class ArenaLootTest : public Testing::GameTest {
protected:
    static constexpr Vector3 IN_REACH{0, 0, 2};

    // The menu comes first, so that Begin can hand a pet to the inventory before an arena is
    // loaded.
    ArenaLootTest() { EnterScene(SceneIndex::MainMenu); }

    // An empty name means no pet. The fighters are looked up only after FIGHT! is shown, and the
    // hero is moved and turned last, so that tests can place things relative to the origin and +z.
    void Begin(std::string_view pet = {})
    {
        if (!pet.empty()) {
            PlayerEquipmentInventory::Instance()->AddItem(&Assets::Get<EquipmentDataSo>(pet), 1,
                                                          EquipmentRarity::Common, true);
        }
        EnterScene(SceneIndex::Arena1);
        ASSERT_TRUE(Play("wait-text FIGHT!"));
        for (const Ref<ActorHealth>& fighter : SceneObject::FindAll<ActorHealth>()) {
            if (fighter->IsPlayer()) {
                Hero = fighter;
            } else {
                // With several rivals the last one found stays in Rival, though all of them are
                // switched off.
                Rival = fighter;
                fighter->GetObject().SetActive(false);
            }
        }
        Hero->GetTransform().SetPosition({});
        Hero->GetTransform().SetRotation({});
    }

    float Speed() const { return Hero->StatsController->CurrentStats->MovementSpeed->Value(); }

    Ref<ActorHealth> Hero;
    Ref<ActorHealth> Rival;
};

TEST_F(ArenaLootTest, OneResourceOfEachKindBuysALevelOfItsStatWithItemsFromTheWarmPool)
{
    Begin();
    // Counts inactive pick-ups too, since those waiting in a pool are part of the stock; the same
    // number at the end means that the pool did not have to grow.
    const std::size_t stock = SceneObject::FindAll<PickUp>(Inactive::Include).size();
    for (const Prefab& kind : {Resources().Log, Resources().Gear, Resources().Elixir}) {
        const ResourceObject& resource = *kind.Instantiate(IN_REACH * 0.75f, {}).GetComponent<ResourceObject>();
        // Nothing is ordered here: the hero gathers by himself what lies within reach, and the six
        // seconds only bound the wait.
        ASSERT_TRUE(Player.WaitUntil([&] { return resource.IsGathered(); }, 6)) << kind.Name();
        Player.Wait(1);
        // An item may land beyond the magnet's reach.
        for (const Ref<ItemObject>& item : SceneObject::FindAll<ItemObject>()) {
            // The hero stands at the origin, so the item comes to lie on him.
            item->GetTransform().SetPosition({});
        }
        Player.Wait(0.5f);
        EXPECT_EQ(Hero->BattleStats->GetStatHolder(resource.EffectedStat)->Level(), 2) << kind.Name();
    }
    EXPECT_EQ(SceneObject::FindAll<PickUp>(Inactive::Include).size(), stock);
}

TEST_F(ArenaLootTest, ItemsAndPickUpsComeFromTheWarmPoolsEveryTime)
{
    Begin();
    // The inactive rival still serves as the source of the drops; he is moved so that they fall
    // near the hero.
    const Ref<RewardSpawner> drops = Rival->GetComponentInChildren<RewardSpawner>(Inactive::Include);
    Rival->GetTransform().SetPosition(IN_REACH);
    for (int round = 0; round < 2; ++round) {
        const ResourceObject& resource =
            *Resources().Log.Instantiate(IN_REACH * 0.75f, {}).GetComponent<ResourceObject>();
        // Taken after the log is placed but before the drops, so that the log is included and a
        // newly made drop would not be.
        const auto made = SceneObject::FindAll<Component>(Inactive::Include);
        drops->DropCoins(3);
        drops->DropRandomEquipment(1);
        ASSERT_TRUE(Player.WaitUntil([&] { return resource.IsGathered(); }, 6));
        Player.Wait(1);
        for (const Ref<PickUp>& pickUp : SceneObject::FindAll<PickUp>()) {
            pickUp->GetTransform().SetPosition({});
        }
        Player.Wait(1.5f);
        ASSERT_FALSE(SceneObject::FindAny<PickUp>()) << "everything is taken";
        // The first round may still create objects. In the second the count must match and each
        // reference noted before must still be alive, which together rule out one object destroyed
        // and another made in its place.
        if (round == 1) {
            EXPECT_EQ(SceneObject::FindAll<Component>(Inactive::Include).size(), made.size());
            EXPECT_TRUE(
                std::ranges::all_of(made, [](Ref<Component> component) { return static_cast<bool>(component); }));
        }
    }
}

TEST_F(ArenaLootTest, AResourceOfAFullStatAnswersWithTheErrorSound)
{
    Begin();
    const auto holder = Hero->BattleStats->GetStatHolder(BattleStats().GatherSpeed);
    // Fills the stat by hand, so that the log has no level left to give.
    while (!holder->IsMaxLevel()) {
        holder->LevelUp();
    }
    const Object listener;
    std::set<const AudioClip*> heard;
    // Connected before the log appears, so that no clip it causes is missed.
    Audio::OnClipPlayed().Connect(listener, [&](const AudioClip& clip, const AudioSource&) { heard.insert(&clip); });

    Resources().Log.Instantiate(IN_REACH * 0.75f, {});
    const AudioClip* error = Sounds().Library->GetRandomClip(Torvelin::SoundEffects::GatherMaxLevelError);
    EXPECT_TRUE(Player.WaitUntil([&] { return heard.contains(error); }, 3));
}

TEST_F(ArenaLootTest, ABrokenChestPaysAndLeavesTheWayFree)
{
    Begin();
    // Turned by 180 degrees to face the hero, who looks along +z from the origin.
    SceneObject& chest = Loot().Chest.Instantiate(IN_REACH, Quaternion::Euler(0, 180, 0));
    ASSERT_TRUE(Player.WaitUntil([] { return static_cast<bool>(SceneObject::FindAny<RewardItemObject>()); }, 12));
    // The first reward object only shows that the chest broke; the rewards still need time to
    // reach the holder.
    Player.Wait(3);
    EXPECT_FALSE(RewardHolder::GetCoinRewards().empty());
    EXPECT_FALSE(RewardHolder::GetTokenRewards().empty());
    EXPECT_EQ(RewardHolder::GetEquipmentRewards().size(), 1U);
    EXPECT_FALSE(chest.FindChild("Cutter")->IsActiveInHierarchy());
    EXPECT_FALSE(chest.FindChild("Lid")->IsActiveInHierarchy());
    EXPECT_LT(Hero->GetTransform().Position().Length(), 0.1f) << "the flying pieces push nobody";
}

TEST_F(ArenaLootTest, WhatLiesAboutIsTakenByTouch)
{
    Begin();
    // Damage comes first, because at full health the pack would have nothing to restore.
    Hero->TakeDamage(500, nullptr);
    const float hurt = Hero->CurrentHealth();
    const int coins = Torvelin::BalanceManager::CurrentCoinBalance();
    for (const Prefab& kind : {Loot().HealthPack, Loot().Coins, Loot().Tokens}) {
        kind.Instantiate({0.8f, 0, 0}, {});
    }
    Player.Wait(0.5f);
    EXPECT_GT(Hero->CurrentHealth(), hurt);
    EXPECT_GT(Torvelin::BalanceManager::CurrentCoinBalance(), coins);
    EXPECT_EQ(PlayerTokenHolderController::Instance()->GetOwnedTokenHolders().size(), 1U);
}

TEST_F(ArenaLootTest, EveryPetFlapsItsWingsOrTurnsItsRotor)
{
    Begin();
    for (const Prefab& kind : PetTemplates()) {
        const SceneObject& pet = kind.Instantiate(&Hero->GetTransform());
        const Ref<SceneObject> part = pet.FindChild("Rotor") ? pet.FindChild("Rotor") : pet.FindChild("LeftWing");
        ASSERT_TRUE(part) << kind.Name();
        Player.Step(2);
        // Follows the part's right axis in local space, so that movement of the hero or of the
        // whole pet cannot pass for a flap.
        const Vector3 before = part->GetTransform().LocalRotation() * Vector3::Right();
        Player.Step(4);
        EXPECT_FALSE(Testing::Near(part->GetTransform().LocalRotation() * Vector3::Right(), before)) << kind.Name();
    }
}

TEST_F(ArenaLootTest, TheAttackerPetHurtsARivalInRange)
{
    Begin("PetAttacker");
    Hero->SetImmortal(true);
    Player.Wait(2);
    Rival = Testing::StandingRival().Instantiate({3, 0, 3}, {}).GetComponent<ActorHealth>();
    Player.Wait(0.2f);
    // Enough health to outlast the wait, since the pet may not be the only one to hit this rival.
    Rival->SetMaxHealth(1e5f, false);
    const float weaponDamage = Hero->StatsController->CurrentStats->Damage->Value();
    bool wasHit = false;
    // Tells the pet's hits from others by their size: 0.3 of the weapon's damage, so 30 where the
    // weapon deals 100. A loss of health arrives as a negative change, hence the minus sign.
    Rival->OnHealthChanged.Connect(*this, [&](float change) { wasHit |= Approximately(-change, 0.3f * weaponDamage); });
    EXPECT_TRUE(Player.WaitUntil([&] { return wasHit; }, 8));
    // The handler writes to a local variable while the fixture it is bound to lives on, so it is
    // taken off before the test returns.
    Rival->OnHealthChanged.Disconnect(*this);
}

TEST_F(ArenaLootTest, TheLooterPetGathersWhatIsBehindThePlayer)
{
    Begin("PetLooter");
    const ResourceObject& resource = *Resources().Log.Instantiate({0, 0, -3.5f}, {}).GetComponent<ResourceObject>();
    EXPECT_TRUE(Player.WaitUntil([&] { return resource.IsGathered(); }, 12));
}

TEST_F(ArenaLootTest, TheHealerPetHeals)
{
    Begin("PetHealer");
    Hero->TakeDamage(500, nullptr);
    // The capture reads the health once, after the damage, when the condition is built; later
    // calls compare with that value.
    EXPECT_TRUE(Player.WaitUntil([&, hurt = Hero->CurrentHealth()] { return Hero->CurrentHealth() > hurt; }, 9));
}

TEST_F(ArenaLootTest, TheBoosterPetHastensForAWhile)
{
    Begin("PetBooster");
    const float speed = Speed();
    EXPECT_TRUE(Player.WaitUntil([&] { return Speed() > speed; }, 15));
    // Exact equality is meant: once the boost ends, the speed must be the very value it had
    // before.
    EXPECT_TRUE(Player.WaitUntil([&] { return Speed() == speed; }, 5));
}

using BattleStatFileTest = Testing::EngineTest;

TEST_F(BattleStatFileTest, AShortListOfLevelsOrAFreeLevelIsAMistake)
{
    // An output stream creates no folders, so the path must exist first.
    std::filesystem::create_directories(DataFolder() + "/data/battle");
    // The temporary stream closes at the end of this statement, so the text is written before the
    // loader reads it. MaxLevel is 3 but Levels has two entries, which gives the first of the two
    // expected mistakes.
    std::ofstream(DataFolder() + "/data/battle/battle_stats.json") << R"({
        "Health": {"MaxLevel": 3, "RequiredResources": {"Manual": [5, 0.9]}, "Levels": [{}, {}]}})";
    AssetLoader loader(DataFolder());
    LoadBattleStats(loader);
    const std::string mistakes = ::testing::PrintToString(loader.Mistakes());
    for (const char* place :
         {"Health.Levels: expected an entry for each of the 3", "Health.RequiredResources: expected a price"}) {
        EXPECT_NE(mistakes.find(place), std::string::npos) << place;
    }
}

} // namespace
