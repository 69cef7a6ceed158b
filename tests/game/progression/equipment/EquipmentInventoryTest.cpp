/*
 * Checks the player's equipment inventory from its save file through to its badges. Some tests
 * write a file before Boot loads it and then compare the exact text that is written when the app
 * loses focus or pauses. Others start empty, add items through Give or AddItem, and count the
 * notices and flags that follow. Order matters: whatever has to be loaded must be written before
 * Boot, and listeners are connected just before the change they are meant to count.
 */
#include "engine/scene/Scenes.h"
#include "game/progression/debug/EquipmentTools.h"
#include "game/progression/tokens/PlayerTokenHolderController.h"
#include "game/support/ProgressionTest.h"

using namespace Engine;
using namespace Game;

namespace {

using EquipmentInventory = Testing::ProgressionTest;

const std::string KEY = "player_equipment_inventory";

} // namespace

TEST_F(EquipmentInventory, SavedFormIsReadAndWrittenExactly)
{
    WriteSaveFile(KEY, R"([
        {"InstanceID": "0f8fad5b-d9cb-469f-a165-70867728950e", "Type": 1100, "Subtype": 3, "Level": 2, "Rarity": 1000, "IsEquipped": true},
        {"InstanceID": "11111111-2222-3333-4444-555555555555", "Type": 1000, "Subtype": 1, "Level": 1, "Rarity": 1000, "IsEquipped": false},
        {"IsEquipped": false, "Rarity": 1200, "Level": 40, "Subtype": 5, "Type": 1600, "InstanceID": "7C9E6679-7425-40DE-944B-E07FC1F90AE7"}])");
    Boot();
    // A copy of the list, so the indices below stay valid while the inventory itself loses an item
    // and is reversed.
    const EquipmentList items = Inventory().Inventory;
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(Inventory().GetEquippedEquipment(EquipmentType::Armor), items[0]);
    EXPECT_EQ(items[2]->GetEquipmentType(), EquipmentType::Shoes);
    // The cap of 30 applies to the item only. The record keeps its 40, as the text written below
    // shows.
    EXPECT_EQ(items[2]->Level(), 30);

    items[0]->Unequip();
    Inventory().RemoveItem(items[1]);
    const std::string newId = Give(14, 4, EquipmentRarity::Legendary)->InstanceID.ToString();
    // The order in the file must not follow the order in the list, which a player's sorting can
    // change.
    std::ranges::reverse(Inventory().Inventory);
    // Losing focus is what writes the file.
    App().SetFocus(false);
    EXPECT_EQ(
        ReadSaveFile(KEY),
        R"([{"InstanceID":"0f8fad5b-d9cb-469f-a165-70867728950e","Type":1100,"Subtype":3,"Level":2,"Rarity":1000,"IsEquipped":false},)"
        R"({"InstanceID":"7c9e6679-7425-40de-944b-e07fc1f90ae7","Type":1600,"Subtype":5,"Level":40,"Rarity":1200,"IsEquipped":false},)"
        R"({"InstanceID":")" +
            newId + R"(","Type":1600,"Subtype":14,"Level":4,"Rarity":1400,"IsEquipped":false}])");
}

TEST_F(EquipmentInventory, RecordsThatGiveNoItemStayInTheFile)
{
    // The first record names an unknown subtype and the second an unknown rarity. The last two
    // share an identity, so only the earlier one becomes an item. All four must still survive the
    // next save.
    const std::string file =
        R"([{"InstanceID":"aaaaaaaa-0000-0000-0000-000000000000","Type":1000,"Subtype":99,"Level":1,"Rarity":1000,"IsEquipped":true},)"
        R"({"InstanceID":"bbbbbbbb-0000-0000-0000-000000000000","Type":1000,"Subtype":1,"Level":1,"Rarity":1050,"IsEquipped":false},)"
        R"({"InstanceID":"cccccccc-0000-0000-0000-000000000000","Type":1000,"Subtype":1,"Level":1,"Rarity":1000,"IsEquipped":false},)"
        R"({"InstanceID":"cccccccc-0000-0000-0000-000000000000","Type":1000,"Subtype":2,"Level":1,"Rarity":1000,"IsEquipped":false}])";
    WriteSaveFile(KEY, file + "\n");
    Boot();

    ASSERT_EQ(Inventory().Inventory.size(), 1u);
    EXPECT_EQ(Inventory().Inventory[0]->Data, &Definition(1));
    EXPECT_TRUE(TakeLog(LogLevel::Warning, "aaaaaaaa"));
    EXPECT_TRUE(TakeLog(LogLevel::Warning, "bbbbbbbb"));

    Give(3);
    App().SetFocus(false);
    // Compares everything but the closing bracket, followed by a comma: the old records stay as
    // they were, and the new item comes after them.
    EXPECT_TRUE(ReadSaveFile(KEY).value().starts_with(file.substr(0, file.size() - 1) + ","));
}

TEST_F(EquipmentInventory, NothingIsSavedBeforeTheFirstLoad)
{
    // This inventory has not loaded when the app is relaunched. Writing its empty list at that
    // point would replace a player's saved items.
    Make<PlayerEquipmentInventory>();
    Relaunch();
    Boot();
    EXPECT_EQ(ReadSaveFile(KEY), std::nullopt);

    App().SetFocus(false);
    EXPECT_EQ(ReadSaveFile(KEY), "[]");
}

TEST_F(EquipmentInventory, NewItemsNeverReuseASavedIdentityUnderTheSameSeed)
{
    Boot();
    // If the generator repeated its first identity after the reboot, the second item would share
    // it with the saved one, and loading would keep only one of them.
    Give(1);
    Reboot();
    Give(1);
    Reboot();

    EXPECT_EQ(Inventory().Inventory.size(), 2u);
}

TEST_F(EquipmentInventory, FlagsAndBadgesFollowTheContents)
{
    Boot();
    const auto sword = Give(1);
    const auto otherWeapon = Give(2);
    Give(1, 5);
    // Two items of definition 1 are one short of a merge, and a weapon can be equipped because
    // none is worn.
    EXPECT_FALSE(Inventory().IsHaveMergableEquipment->Value());
    EXPECT_TRUE(Inventory().IsHaveEquippableEquipment->Value());

    // The third copy arrives already worn. It completes the merge and also fills the weapon slot,
    // so the other weapon can no longer be equipped.
    Inventory().AddItem(&Definition(1), 1, EquipmentRarity::Common, true);
    EXPECT_TRUE(sword->CanMerge && Inventory().IsHaveMergableEquipment->Value());
    EXPECT_FALSE(otherWeapon->CanMerge || otherWeapon->CanEquip || Inventory().IsHaveEquippableEquipment->Value());

    const int& announcements = CountOf(Inventory().OnEquippedItemsChanged);
    Inventory().RemoveItem(Inventory().GetEquippedEquipment(EquipmentType::Weapon));
    // Removing a single worn item is announced three times, and the test holds that number.
    EXPECT_EQ(announcements, 3);
    EXPECT_FALSE(sword->CanMerge || Inventory().HaveMergableItems);
    EXPECT_TRUE(otherWeapon->CanEquip);

    // None of these three calls changes anything: the sword is already held, the new item was not
    // added, and the sword is not worn. They must therefore stay silent.
    Inventory().AddItem(sword);
    Inventory().RemoveItem(Item(1));
    sword->Unequip();
    EXPECT_EQ(announcements, 3);
    EXPECT_EQ(Inventory().Inventory.size(), 3u);
}

TEST_F(EquipmentInventory, EquippingLeavesAnotherWornItemOfTheTypeAndTheEarlierOneIsAnswered)
{
    Boot();
    const auto worn = Give(1);
    worn->Equip();
    // Adding an item as worn does not take off the one already worn. With two in one slot, the
    // lookup answers with the earlier.
    Inventory().AddItem(&Definition(2), 1, EquipmentRarity::Common, true);

    EXPECT_EQ(Inventory().GetAllEquippedEquipment().size(), 2u);
    EXPECT_EQ(Inventory().GetEquippedEquipment(EquipmentType::Weapon), worn);
}

TEST_F(EquipmentInventory, RefreshingAllItemsNotifiesAsRefreshingEachOneDoes)
{
    Boot();
    const EquipmentList items{Give(1), Give(3), Give(2), Give(4)};
    items[0]->Equip();
    items[1]->Equip();
    std::string heard;
    for (Torvelin::BoolRef* badge : {Inventory().IsHaveEquippableEquipment, Inventory().IsHaveUpgradableEquipment}) {
        badge->OnValueChanged.Connect(*this,
                                      [&heard, badge] { heard += Format("{}={} ", badge->AssetName, badge->Value()); });
    }
    for (const auto& item : items) {
        item->OnCanEquipChanged.Connect(*this, [&] { heard += Format("{}={} ", item->Data->Name, item->CanEquip); });
    }

    // Sets wrong flags on purpose, so that the refresh has something to correct and announce. The
    // same two are set again before the second run, which makes both recordings start alike,
    // including any notice from the setting itself.
    items[0]->CanEquip = items[2]->CanEquip = true;
    std::ranges::for_each(items, &EquipmentInstance::UpdateCanEquipState);
    const std::string oneByOne = std::exchange(heard, "");
    items[0]->CanEquip = items[2]->CanEquip = true;
    Inventory().UpdateEquippedItems();
    // Compares the text as a whole, so the order of the notices counts as well as their number.
    EXPECT_EQ(heard, oneByOne);
}

TEST_F(EquipmentInventory, UpgradeBadgeFollowsTheCoinsInLaterScenesToo)
{
    Boot();
    Give(1)->Equip();
    Tokens(EquipmentType::Weapon).SetAmount(1);
    SetCoins(100);
    EXPECT_TRUE(Inventory().IsHaveUpgradableEquipment->Value());

    // Replaces the scene and its owners, after which the badge must still react. The upgrade costs
    // 100 coins, so 99 turns it off.
    Scenes::Load(Scenes::Register("Next", [this] { AddSceneOwners(); }));
    Step();
    SetCoins(99);
    EXPECT_FALSE(Inventory().IsHaveUpgradableEquipment->Value());
}

TEST_F(EquipmentInventory, TokensAreSavedUnderTheirKindsId)
{
    WriteSaveFile("player_1600_amount", "12");
    Boot();
    PlayerTokenHolderController& tokens = *PlayerTokenHolderController::Instance();
    ASSERT_EQ(tokens.GetOwnedTokenHolders().size(), 1u);

    // Key 1600 belongs to the Pet token, whereas Type 1600 in an item record means shoes. The two
    // numberings must not be mixed up.
    tokens.SpendTokens(&TokenFor(EquipmentType::Pet), 5);
    tokens.SetTokens(&TokenFor(EquipmentType::Armor), MAX_INT);
    // Adding to a full holder stays at the largest int instead of wrapping round to a negative
    // amount.
    tokens.AddTokens(&TokenFor(EquipmentType::Armor), 1);
    App().SetPaused(true);
    EXPECT_EQ(ReadSaveFile("player_1600_amount"), "7");
    EXPECT_EQ(ReadSaveFile("player_1100_amount"), "2147483647");
}

TEST_F(EquipmentInventory, DeveloperToolsHandOutAndCleanUp)
{
    Boot();
    auto& cheats = Make<CHEAT_Helper>();
    cheats.AddItem();
    cheats.AddTokens();
    int total = 0;
    for (const auto& holder : PlayerTokenHolderController::Instance()->GetTokenHolders()) {
        total += holder->CurrentAmount();
    }
    EXPECT_EQ(total, 250);

    const auto item = Inventory().Inventory.at(0);
    const int& itemNotices = CountOf(item->OnEquipStateChanged);
    const int& inventoryNotices = CountOf(Inventory().OnEquippedItemsChanged);
    // Takes away the listeners of the item and of the inventory, the two counters above included,
    // so equipping afterwards is not heard by either.
    EquipmentActionRemover::Remove();
    item->Equip();
    EXPECT_EQ(itemNotices + inventoryNotices, 0);
}
