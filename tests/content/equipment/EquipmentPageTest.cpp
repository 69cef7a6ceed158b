/*
 * Drives the equipment tab by script taps and compares what it shows with the item instances
 * behind it. The fixture opens the menu before a test body runs; the test then hands itself items,
 * coins and tokens directly and opens the tab only if it needs it. Cards are matched by the
 * instance they hold, so two items of the same kind are still told apart. The expected prices,
 * caps and perks are read from the item's own data, which lets the balance of the game change
 * without touching these tests.
 */
#include "content/equipment/MenuItemsTest.h"
#include "game/progression/equipment_screen/EquipmentInfoPanelController.h"
#include "game/progression/equipment_screen/EquipmentModifierInfoRow.h"
#include "game/progression/equipment_screen/EquipmentSlot.h"
#include "game/progression/equipment_screen/InventoryBottomNotify.h"
#include "torvelin/buttons/TorvelinButton.h"
#include "torvelin/formats/MoneyFormat.h"

using namespace Engine;
using namespace Game;

namespace {

class EquipmentPageTest : public Testing::MenuItemsTest {
protected:
    EquipmentPageTest() { OpenMenu(); }

    EquipmentInfoPanelController& Info() const { return Find<EquipmentInfoPanelController>(); }

    std::string Dots() const
    {
        // Both dots lit would read "redgreen", so comparing with one colour also proves that the
        // other dot is off.
        const auto& notify = Find<InventoryBottomNotify>();
        return Format("{}{}", notify.RedDot->IsActiveSelf() ? "red" : "",
                      notify.GreeenDot->IsActiveSelf() ? "green" : "");
    }
};

TEST_F(EquipmentPageTest, OpensSortedByLevelAndTheButtonGoesOnToTypeRarityAndLevel)
{
    // The three items differ in type, rarity and level so that each leads exactly one of the
    // orders: the level 9 Sneakers by level, the Gun by type and the Epic ScoutVest by rarity.
    const Item weapon = Give("Gun", 1);
    const Item rarest = Give("ScoutVest", 2, EquipmentRarity::Epic);
    const Item highest = Give("Sneakers", 9, EquipmentRarity::Rare);
    // At level 10 the Bow would lead the first list if worn items were shown in the grid, and no
    // expected list has it.
    Give("Bow", 10)->Equip();
    Do("tap EquipmentTab");

    // The last entry repeats the first, which proves that the button starts over after Rarity.
    const std::pair<const char*, EquipmentList> orders[] = {{"Level", {highest, rarest, weapon}},
                                                            {"Type", {weapon, rarest, highest}},
                                                            {"Rarity", {rarest, highest, weapon}},
                                                            {"Level", {highest, rarest, weapon}}};
    for (const auto& [caption, items] : orders) {
        EXPECT_EQ(Find<TextBlock>("SortItems").Text(), caption);
        EXPECT_EQ(Shown("ItemGrid"), items) << caption;
        Do("tap SortItems");
    }
}

TEST_F(EquipmentPageTest, EquippingSwapsTheWornItemBackIntoTheGrid)
{
    const Item gun = Give("Gun");
    const Item bow = Give("Bow");
    gun->Equip();
    Do("tap EquipmentTab");

    TapCard("ItemGrid", bow);
    Do("tap Equip");
    EXPECT_EQ(Shown("WeaponSlot"), EquipmentList{bow});
    EXPECT_EQ(Shown("ItemGrid"), EquipmentList{gun});

    // Do pauses only after its whole script, so the panel needs a wait of its own before its
    // button is tapped.
    Do("tap WornWeapon\n wait 0.5\n tap Unequip");
    EXPECT_TRUE(Find<EquipmentSlot>("WeaponSlot").IsEmpty());
    EXPECT_EQ(Shown("ItemGrid").size(), 2u);
}

TEST_F(EquipmentPageTest, WhatFallsShortOfThePriceIsRedAndStopsTheLevelUp)
{
    const Item gun = Give("Gun");
    const UpgradePrice price = gun->Data->UpgradeData.GetUpgradeCost(1);
    Do("tap EquipmentTab");

    // One coin short, one token short, then exactly enough. The balances are set before the card
    // is tapped, and the panel is closed after each pass, so each opening shows fresh numbers.
    for (const auto& [coinsShort, tokensShort] : {std::pair(1, 0), {0, 1}, {0, 0}}) {
        SetCoins(price.Cost - coinsShort);
        SetTokens(gun, price.TokenCost - tokensShort);
        TapCard("ItemGrid", gun);

        // With a cost of 100 and 1 missing this gives a red 99 followed by "/100"; with nothing
        // missing, a white 100 followed by "/100". Only the amount owned is coloured.
        const auto text = [](int cost, int missing) {
            return Format("<color=#{}>{}</color>/{}", missing > 0 ? "FF0000" : "FFFFFF", cost - missing, cost);
        };
        EXPECT_EQ(Info().UpgradeCoinCostText->Text(), text(price.Cost, coinsShort));
        EXPECT_EQ(Info().UpgradeTokenCostText->Text(), text(price.TokenCost, tokensShort));
        EXPECT_EQ(Info().LevelUpButton->Reacts(), coinsShort + tokensShort == 0);
        Do("tap CloseItemInfo");
    }
}

TEST_F(EquipmentPageTest, AtTheCapOnlyDismantlingIsLeft)
{
    const Item gun = Give("Gun");
    // Plenty of both, so that one tap on the button for the maximum level goes all the way to the
    // cap rather than stopping where the money ends.
    SetCoins(1'000'000);
    SetTokens(gun, 1000);
    Do("tap EquipmentTab");
    TapCard("ItemGrid", gun);
    EXPECT_FALSE(IsShown("DismantleItem"));

    Do("tap MaxLevelUpItem");
    // The single argument is used twice, as level and as cap, so a cap of 10 must read "Lv.
    // 10/10".
    EXPECT_EQ(Info().LevelText->Text(), Format("Lv. {0}/{0}", gun->GetMaxLevel()));
    EXPECT_FALSE(Info().LevelUpButton->Reacts());
    EXPECT_FALSE(Info().MaxLevelUpButton->Reacts());

    // The dialog must offer what the levels up to the cap cost together. It is only opened and
    // closed again here, so the level and the item's panel have to be as they were.
    const UpgradePrice refund = gun->Data->UpgradeData.GetBulkUpgradeCost(gun->GetMaxLevel());
    Do(Format("tap DismantleItem\n wait 0.5\n expect x{}\n expect x{}\n tap CloseDismantle",
              Torvelin::MoneyFormat::DefaultWithoutIcon(refund.Cost), refund.TokenCost));
    EXPECT_EQ(gun->Level(), gun->GetMaxLevel());
    EXPECT_TRUE(IsShown("ItemInfo"));
}

TEST_F(EquipmentPageTest, PerksAboveTheItemsRarityAreListedLocked)
{
    const Item gun = Give("Gun", 1, EquipmentRarity::Rare);
    Do("tap EquipmentTab");
    TapCard("ItemGrid", gun);

    const auto rows = Find("PerkList").GetComponentsInChildren<ItemView>();
    // The loop below uses the row's index for the perk as well, so the counts must agree before it
    // starts.
    ASSERT_EQ(rows.size(), gun->Data->Abilities.size());
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const auto& row = rows[index]->GetVisuals<EquipmentModifierInfoRow>();
        // A perk that unlocks at Rare itself is open to this Rare gun; only a higher rarity locks
        // it.
        const bool isLocked = gun->Data->Abilities[index].UnlockEquipmentRarity > EquipmentRarity::Rare;
        EXPECT_EQ(row.LockedIcon->IsActiveSelf(), isLocked);
        EXPECT_EQ(row.UnlockedIcon->IsActiveSelf(), !isLocked);
    }
}

// The tab is not opened here: the dots have to follow the inventory and the balances from outside
// it. Coins alone light nothing once the gun is worn, as a level also takes tokens. The level-up
// uses up the exact amount given, which puts green out again. Two more guns beside the worn one
// then bring red, and red alone, even with 100 tokens in hand.
TEST_F(EquipmentPageTest, TheTabsDotIsRedToEquipOrMergeAndOtherwiseGreenToLevel)
{
    EXPECT_EQ(Dots(), "");
    const Item gun = Give("Gun");
    SetCoins(1'000'000);
    EXPECT_EQ(Dots(), "red");
    gun->Equip();
    EXPECT_EQ(Dots(), "");
    SetTokens(gun, gun->Data->UpgradeData.GetUpgradeCost(1).TokenCost);
    EXPECT_EQ(Dots(), "green");
    gun->LevelUp();
    EXPECT_EQ(Dots(), "");

    SetTokens(gun, 100);
    Give("Gun");
    Give("Gun");
    EXPECT_EQ(Dots(), "red");
}

TEST_F(EquipmentPageTest, EmptyListsSaySoOrAreLeftOut)
{
    Do("tap EquipmentTab\n wait 0.1\n expect No spare items\n expect-not Upgrade tokens");
    Do("tap OpenForge\n wait 0.1\n expect Nothing to forge\n tap CloseForge");
    // The gun and its tokens come while the tab is already open, so the list has to refresh
    // without another tap on it.
    SetTokens(Give("Gun"), 17);
    Do("wait 0.1\n expect-not No spare items\n expect Upgrade tokens\n expect 17");
}

} // namespace
