/*
 * Checks the rules of single equipment items: level caps, stats, upgrade prices, refunds and
 * forging. The fixture boots an empty inventory for its tests, while the price tests need only a
 * curve for coins and one for tokens. Give puts an item into the inventory and so gives it a save
 * record, whereas Item only creates one for rules that need no record.
 */
#include "game/progression/equipment/EquipmentLibraries.h"
#include "game/progression/forge/ForgeHelper.h"
#include "game/progression/tokens/UpgradeTokenHolder.h"
#include "game/support/ProgressionTest.h"
#include "torvelin/events/GameEvent.h"

using namespace Engine;
using namespace Game;

namespace {

using enum EquipmentRarity;

class EquipmentItems : public Testing::ProgressionTest {
protected:
    EquipmentItems() { Boot(); }

    static UpgradeTokenHolder& WeaponTokens() { return Tokens(EquipmentType::Weapon); }

    static void Fund(int coins, int tokens)
    {
        WeaponTokens().SetAmount(tokens);
        SetCoins(coins);
    }

    // Reads the level from the save record and not from the item, to show that a change has
    // reached it. The item must be in the inventory, since the record found is used without a
    // check for null.
    static int SavedLevel(const EquipmentInstance& item)
    {
        return Inventory().SaveLoadController().GetEquipmentSaveDataByInstanceID(item.InstanceID)->Level;
    }
};

} // namespace

TEST_F(EquipmentItems, LevelIsHeldToTheRaritysCap)
{
    EXPECT_EQ(Item(1, 25, Uncommon)->Level(), 20);
    EXPECT_EQ(Item(1, -3, Uncommon)->Level(), 0);
    // Asks the other way round, from a level to its rarity: 20 is the cap of Uncommon and yet
    // already counts as Rare.
    EXPECT_EQ(Inventory().RarityLibrary->GetRarity(20), Rare);

    // Drops the last entry, the one for Legendary. With no cap to be found, the level falls to 0
    // instead of staying at 5.
    Inventory().RarityLibrary->RarityLevelDataList.pop_back();
    EXPECT_EQ(Item(1, 5, Legendary)->Level(), 0);
}

TEST_F(EquipmentItems, StatComesFromExactlyTheItemsRarity)
{
    Definition(1).BaseStat = {{Common, 1, 1}, {Epic, 2.5f, 3}};

    // 2.5 at level 1 plus 3 for each of the ten levels above it gives 32.5. A rarity without an
    // entry of its own throws, and does not borrow a neighbour's.
    EXPECT_EQ(Item(1, 11, Epic)->GetItemStat()->Value, 32.5f);
    EXPECT_THROW(Item(1, 1, Rare)->GetItemStat(), MissingObjectError);
}

TEST_F(EquipmentItems, UpgradeNeedsCoinsTokensAndRoomBelowTheCap)
{
    struct Row {
        int Level, Coins, Tokens;
        bool CanUpgrade;
    };
    for (const Row row :
         {Row{3, 300, 3, true}, {3, 299, 3, false}, {3, 300, 2, false}, {10, MAX_INT, MAX_INT, false}}) {
        Fund(row.Coins, row.Tokens);
        EXPECT_EQ(Item(1, row.Level)->CanUpgrade(), row.CanUpgrade) << row.Coins << " " << row.Tokens;
    }
}

TEST_F(EquipmentItems, SalvageRefundsWhatLevellingCost)
{
    const auto item = Give(1);
    Fund(1000, 10);
    for (int i = 0; i < 3; ++i) {
        item->LevelUp();
    }
    // Levels 1 to 3 cost 100 + 200 + 300 = 600 coins and 1 + 2 + 3 = 6 tokens.
    EXPECT_EQ(Coins(), 400);
    EXPECT_EQ(WeaponTokens().CurrentAmount(), 4);
    EXPECT_EQ(SavedLevel(*item), 4);

    const int& levelChanges = CountOf(item->OnLevelChanged);
    item->Salvage();
    // The item is back at level 1 by now, so the second call refunds nothing and reports no
    // change.
    item->Salvage();
    EXPECT_EQ(Coins(), 1000);
    EXPECT_EQ(WeaponTokens().CurrentAmount(), 10);
    EXPECT_EQ(SavedLevel(*item), 1);
    EXPECT_EQ(levelChanges, 1);
}

TEST_F(EquipmentItems, BulkLevelUpChangesTheLevelOnceAndReportsEveryLevel)
{
    const auto item = Give(1, 3);
    const int& levelChanges = CountOf(item->OnLevelChanged);
    const int& levelUps = CountOf(Inventory().OnAnyEquipmentLevelUp->OnRaise);
    // Exactly enough coins to go from level 3 to 7. The tokens for it come to 3 + 4 + 5 + 6 = 18.
    Fund(300 + 400 + 500 + 600, 100);

    item->LevelUpToMax();
    EXPECT_EQ(SavedLevel(*item), 7);
    EXPECT_EQ(Coins(), 0);
    EXPECT_EQ(WeaponTokens().CurrentAmount(), 100 - 18);
    EXPECT_EQ(levelChanges, 1);
    EXPECT_EQ(levelUps, 4);

    // Going from 7 to 10 takes 7 + 8 + 9 = 24 of the 82 tokens left, so it is the cap that ends
    // the climb.
    SetCoins(MAX_INT);
    item->LevelUpToMax();
    EXPECT_EQ(item->Level(), 10);
}

TEST(EquipmentPrices, BulkPriceIsRoundedOnceAndNeverMoreThanIsHeld)
{
    const EquipmentUpgradeData prices{nullptr, Testing::LinearCurve(10.4f, 0), Testing::LinearCurve(1.4f, 0)};
    struct Row {
        int Coins, Tokens, BuyCount;
        UpgradePrice Price;
    };
    // Three levels cost 31.2 coins and 4.2 tokens, rounded once to 31 and 4. With 30 coins only
    // two are affordable, for 20.8 and 2.8, which round to 21 and 3. The last row could pay for
    // far more but stops at 5.
    for (const Row row : {Row{31, 4, 3, {31, 4}},
                          {30, 4, 2, {21, 3}},
                          {31, 3, 2, {21, 3}},
                          {20, 1, 1, {10, 1}},
                          {9, 4, 0, {0, 0}},
                          {999, 99, 5, {52, 7}}}) {
        const BulkUpgrade bulk = prices.CalculateBulkCosts(row.Coins, row.Tokens, 5, 1);
        EXPECT_EQ(bulk.BuyCount, row.BuyCount) << row.Coins << " " << row.Tokens;
        EXPECT_EQ(bulk.Price, row.Price) << row.Coins << " " << row.Tokens;
    }
    // Here each level is rounded before adding: the three levels below 4 cost 3 * 10 coins and 3 *
    // 1 tokens, less than the 31 and 4 of the bulk price.
    EXPECT_EQ(prices.GetBulkUpgradeCost(4), (UpgradePrice{30, 3}));
}

TEST(EquipmentPrices, HalvesGoToTheEvenNeighbour)
{
    const EquipmentUpgradeData prices{nullptr, Testing::LinearCurve(10.5f, 1), Testing::LinearCurve(2.5f, 1)};

    // 10.5 and 2.5 go down to 10 and 2, while 11.5 and 3.5 at the next level go up to 12 and 4.
    EXPECT_EQ(prices.GetUpgradeCost(1), (UpgradePrice{10, 2}));
    EXPECT_EQ(prices.GetUpgradeCost(2), (UpgradePrice{12, 4}));
}

TEST_F(EquipmentItems, MergingTakesThreeOfOneDefinitionAndRarityBelowTheLast)
{
    // Only the first two match in definition and rarity. Their levels may differ, and the null
    // entry has to be passed over.
    EquipmentList items{Item(1, 1), Item(1, 9), Item(2), Item(1, 1, Rare), nullptr};
    EXPECT_FALSE(ForgeHelper::CanMerge(items[0].get(), items));
    items.push_back(Item(1));
    EXPECT_TRUE(ForgeHelper::CanMerge(items[0].get(), items));
    EXPECT_FALSE(ForgeHelper::CanMerge(nullptr, items));

    const EquipmentList legends{Item(1, 1, Legendary), Item(1, 1, Legendary), Item(1, 1, Legendary)};
    EXPECT_FALSE(ForgeHelper::CanMerge(legends[0].get(), legends));
    EXPECT_FALSE(ForgeHelper::CanMerge(legends));
    EXPECT_EQ(legends[0]->GetNextRarity(), Legendary);
}

TEST_F(EquipmentItems, ForgedItemKeepsLevelAndEquippedFlagUnderANewIdentity)
{
    const auto item = Give(1, 7, Epic);
    item->Equip();
    const auto forged = ForgeHelper::GetUpperRarityItem(*item);

    EXPECT_EQ(forged->Rarity, Legendary);
    EXPECT_EQ(forged->Level(), 7);
    EXPECT_TRUE(forged->IsEquipped);
    // Inventory records are told apart by this identity, so the forged item must not share it with
    // its source.
    EXPECT_NE(forged->InstanceID, item->InstanceID);
}
