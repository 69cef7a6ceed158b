#pragma once

#include "content/GameTest.h"
#include "engine/ui/TextBlock.h"
#include "game/progression/equipment/EquipmentInstance.h"
#include "game/progression/equipment/PlayerEquipmentInventory.h"

namespace Testing {

/// The main menu of a player past the tutorials, with every tab open and no items. Items go by their catalogue keys.
class MenuItemsTest : public GameTest {
protected:
    using Item = std::shared_ptr<Game::EquipmentInstance>;

    /// `saves` are further set-save lines.
    void OpenMenu(const std::string& saves = {});
    /// Fails the test when a line does not hold.
    void Do(const std::string& script);
    /// Taps the card that shows `item` below the object of that name.
    void TapCard(std::string_view place, const Item& item);
    /// The items on the cards of a grid, in order.
    Game::EquipmentList Shown(std::string_view grid) const;
    bool IsShown(std::string_view name) const { return Find(name).IsActiveInHierarchy(); }

    static Game::PlayerEquipmentInventory& Inventory() { return *Game::PlayerEquipmentInventory::Instance(); }
    static Item Give(std::string_view key, int level = 1, Game::EquipmentRarity rarity = Game::EquipmentRarity::Common);
    static void SetCoins(int amount);
    static void SetTokens(const Item& item, int amount);
};

} // namespace Testing
