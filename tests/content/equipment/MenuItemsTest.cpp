/*
 * Sets up the menu and gives tests short ways to act on it and read it. Play and the taps go
 * through the script, whereas items, coins and tokens are put straight into the inventory and the
 * balances. TapCard and Shown both find an item by the instance on its card.
 */
#include "content/equipment/MenuItemsTest.h"

#include "game/progression/tokens/PlayerTokenHolderController.h"
#include "game/progression/visuals/EquipmentVisualCore.h"
#include "torvelin/currency/BalanceManager.h"

using namespace Engine;
using namespace Game;
using namespace Torvelin;

namespace Testing {

void MenuItemsTest::OpenMenu(const std::string& saves)
{
    // The further saves stand before the wait for the menu, so that they are in place by the time
    // the test goes on.
    Do("set-save CurrentChapter 4\n" + saves + "\n wait-scene MainMenu\n wait 1");
}

void MenuItemsTest::Do(const std::string& script) { EXPECT_TRUE(Play(script + "\n wait 0.5")); }

void MenuItemsTest::TapCard(std::string_view place, const Item& item)
{
    for (const auto& view : Find(place).GetComponentsInChildren<ItemView>()) {
        if (view->GetVisuals<EquipmentVisualCore>().Equipment == item) {
            // The script finds its target by name, so this card alone is called Wanted during the
            // tap. Its old name is put back afterwards, or a later call could tap the wrong card.
            const std::string name = std::exchange(view->GetObject().Name, "Wanted");
            Do("tap Wanted");
            view->GetObject().Name = name;
            return;
        }
    }
    ADD_FAILURE() << "No card shows " << item->Data->Name;
}

EquipmentList MenuItemsTest::Shown(std::string_view grid) const
{
    EquipmentList items;
    for (const auto& view : Find(grid).GetComponentsInChildren<ItemView>()) {
        items.push_back(view->GetVisuals<EquipmentVisualCore>().Equipment);
    }
    return items;
}

MenuItemsTest::Item MenuItemsTest::Give(std::string_view key, int level, EquipmentRarity rarity)
{
    // The instance is created first and then added, which leaves the test with a pointer it can
    // look for on the cards.
    const Item item = Inventory().GetEquipmentInstance(&Assets::Get<EquipmentDataSo>(key), level, rarity, false);
    Inventory().AddItem(item);
    return item;
}

void MenuItemsTest::SetCoins(int amount) { BalanceManager::SetBalance(amount, CurrencyType::Coin); }

void MenuItemsTest::SetTokens(const Item& item, int amount)
{
    PlayerTokenHolderController::Instance()->SetTokens(item->Data->UpgradeData.TokenType, amount);
}

} // namespace Testing
