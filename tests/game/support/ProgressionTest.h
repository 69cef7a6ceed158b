#pragma once

#include "game/progression/equipment/PlayerEquipmentInventory.h"
#include "support/EngineTest.h"
#include "torvelin/values/ReferenceValues.h"

namespace Game {
class UpgradeToken;
class UpgradeTokenHolder;
} // namespace Game

namespace Testing {

/// An application that can hold the player's progression: balances, XP, tokens, keys, the inventory and the rewards.
///
/// Levels take 100, 150 and then always 200 XP. Rarities cap items at levels 10, 20, 30, 40 and 50. Each equipment
/// type has one token kind, with the type's number as its id, and two definitions: subtypes 1 and 2 are weapons, 3 and
/// 4 armour, and so on. An item adds 10 for each rarity step from 1, and 2 for each level after the first, to damage
/// (weapons) or health. The step from level n costs 100 n coins and n tokens. Random items are common weapons.
class ProgressionTest : public EngineTest {
protected:
    /// Makes the assets and the services, and runs the frame that starts them. Write save files before it.
    void Boot();
    /// Quits and boots again.
    void Reboot();
    /// Adds the components that every scene which pays or spends holds.
    void AddSceneOwners();

    static Game::PlayerEquipmentInventory& Inventory() { return *Game::PlayerEquipmentInventory::Instance(); }
    static Game::EquipmentDataSo& Definition(int subtype);
    static Game::UpgradeToken& TokenFor(Game::EquipmentType type);
    static Game::UpgradeTokenHolder& Tokens(Game::EquipmentType type);
    static int Coins();
    static void SetCoins(int amount);

    /// An item that nobody owns.
    static std::shared_ptr<Game::EquipmentInstance> Item(int subtype, int level = 1,
                                                         Game::EquipmentRarity rarity = Game::EquipmentRarity::Common);
    /// An item that the player owns.
    static std::shared_ptr<Game::EquipmentInstance> Give(int subtype, int level = 1,
                                                         Game::EquipmentRarity rarity = Game::EquipmentRarity::Common);

    /// Counts the firings of `signal` from now on. The count lives as long as the test.
    template <class... Args>
    int& CountOf(Engine::Signal<Args...>& signal)
    {
        Counter& counter = *_counters.emplace_back(std::make_unique<Counter>());
        signal.Connect(counter, [&counter] { ++counter.Count; });
        return counter.Count;
    }

    Torvelin::BoolRef* HaveAnyKey = nullptr;

private:
    /// Owns its subscription, since the application still fires signals as it quits, after the counters are gone.
    struct Counter : Engine::Object {
        int Count = 0;
    };

    void AddXpService();
    void AddTokenService();
    void AddInventory();
    void AddRewardAssets();

    std::vector<std::unique_ptr<Counter>> _counters;
};

Torvelin::IncrementalValue LinearCurve(float base, float increment);

} // namespace Testing
