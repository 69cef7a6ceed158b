/*
 * Drives the forge screen through scripted taps and direct calls to its controller, and checks a
 * merge by what the inventory, the slots and the target socket hold afterwards. A test gives the
 * player items, opens the forge, puts three of them into the slots or lets Forge All choose, and
 * then reads the result. Items are compared as short texts of rarity and level, so three common
 * guns of levels 1, 5 and 3 are expected to end as one "Uncommon 5".
 */
#include "content/equipment/MenuItemsTest.h"
#include "content/progression/Progression.h"
#include "engine/ui/ItemView.h"
#include "engine/ui/TextBlock.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiQueries.h"
#include "game/progression/forge/ForgeAreaController.h"
#include "game/progression/visuals/EquipmentVisuals.h"
#include "torvelin/currency/BalanceManager.h"

using namespace Engine;
using namespace Game;
using namespace Torvelin;

namespace {

using Names = std::vector<std::string>;

class ForgeScreenTest : public Testing::MenuItemsTest {
protected:
    ForgeScreenTest() { OpenMenu(); }

    void OpenForge() { Do("tap EquipmentTab\n tap OpenForge"); }
    ForgeAreaController& Forge() const { return *ForgeAreaController::Instance(); }

    // The order of the list matters, because the slots fill in the order of the taps: placing high
    // and then low leaves the slots as high, low.
    void Place(const EquipmentList& items)
    {
        for (const Item& item : items) {
            TapCard("ForgeGrid", item);
        }
    }

    // Keeps the order of the list. The suffix for a worn item means that a plain expectation such
    // as "Uncommon 5" also checks that the item is not equipped.
    static Names Describe(const EquipmentList& items)
    {
        Names names;
        for (const Item& item : items) {
            names.push_back(Format("{} {}{}", EnumName(item->Rarity), item->Level(), item->IsEquipped ? " worn" : ""));
        }
        return names;
    }

    static Names Owned()
    {
        Names names = Describe(Inventory().Inventory);
        // Sorted so that expectations don't depend on the inventory's order. Texts are compared,
        // not numbers: "Common 10" would come before "Common 9".
        std::ranges::sort(names);
        return names;
    }

    Names Target() const { return Describe(Shown("TargetSocket")); }

    /// The items of the grid that a tap would place, and those that it would not.
    std::pair<EquipmentList, EquipmentList> PickableAndNot() const
    {
        const std::vector<Ref<UiBlock>> tappable = UiQueries::TappableBlocks();
        std::pair<EquipmentList, EquipmentList> items;
        // Goes by views, not by the grid's data, so an item that has no view at the moment lands
        // in neither list.
        for (const auto& view : Find("ForgeGrid").GetComponentsInChildren<ItemView>()) {
            const auto& visuals = view->GetVisuals<ForgeEquipmentVisual>();
            const bool isPickable = std::ranges::count(tappable, view->GetObject().GetComponent<UiBlock>()) > 0;
            // The two flags must differ: a card either takes a tap or carries the icon or the
            // cover. Both at once fail, and so does neither.
            EXPECT_NE(isPickable, visuals.IsSelectedIcon->IsActiveSelf() || visuals.CannotJoinCover->IsActiveSelf())
                << "a card that takes no tap looks so";
            (isPickable ? items.first : items.second).push_back(visuals.Equipment);
        }
        return items;
    }
};

TEST_F(ForgeScreenTest, KeepsTheHighestLevelAndRefundsTheOthers)
{
    const EquipmentList guns = {Give("Gun", 1), Give("Gun", 5), Give("Gun", 3)};
    OpenForge();
    Place({guns[0], guns[1]});
    EXPECT_EQ(Target(), Names{"Uncommon 5"});
    EXPECT_FALSE(IsShown("ForgeOne"));
    Place({guns[2]});

    EXPECT_TRUE(PickableAndNot().first.empty()) << "the slots are full";

    Do("tap ForgeOne\n wait 0.5\n expect Uncommon");
    EXPECT_EQ(Owned(), Names{"Uncommon 5"});
    EXPECT_EQ(Describe(Shown("ForgedItems")), Names{"Uncommon 5"});
    // The balance is the bulk cost for level 3 alone: the level 1 gun adds nothing, and level 5
    // lives on in the result.
    EXPECT_EQ(BalanceManager::CurrentCoinBalance(), guns[0]->Data->UpgradeData.GetBulkUpgradeCost(3).Cost);
    EXPECT_FALSE(Forge().HasItemInPool());
}

TEST_F(ForgeScreenTest, TakesOnlyTwinsAndRemakesTheTargetWhenOneIsTakenOut)
{
    const Item low = Give("Gun", 3);
    const Item high = Give("Gun", 5);
    const Item rarer = Give("Gun", 9, EquipmentRarity::Uncommon);
    const Item bow = Give("Bow", 9);
    // The fifth item, and no weapon: the grid leaves it out while a gun is placed and offers it
    // again once the slots are empty.
    Give("ScoutVest");
    OpenForge();

    Place({high});
    EXPECT_EQ(Shown("ForgeGrid").size(), 4u) << "only weapons";
    // The rarer gun differs in rarity and the bow in kind, so neither joins; the placed gun itself
    // can't be picked twice.
    EXPECT_EQ(PickableAndNot().first, EquipmentList{low});
    Place({low});
    EXPECT_EQ(Shown("ForgeSlots"), (EquipmentList{high, low}));
    EXPECT_EQ(PickableAndNot().second.size(), 4u);

    // With the level 5 gun gone, the target is worked out again from the level 3 gun that stays.
    Do("tap Placed1");
    EXPECT_EQ(Target(), Names{"Uncommon 3"});
    EXPECT_FALSE(high->IsSelectedForForge);
    Forge().RemoveFromForgeSlot(*high);
    EXPECT_TRUE(TakeError("Item not found in forge area"));

    // The slots don't close up: the remaining gun is still in the second one although the first is
    // empty.
    Do("tap Placed2\n wait 0.1\n expect Pick three");
    EXPECT_EQ(Target(), Names{});
    EXPECT_EQ(PickableAndNot().first.size(), 5u);

    Place({bow});
    Do("tap CloseForge");
    EXPECT_FALSE(bow->IsSelectedForForge);
}

TEST_F(ForgeScreenTest, TheResultIsWornOnlyIfTheFirstOfTheHighestWas)
{
    OpenForge();
    for (const auto& [key, wornIndex] : {std::pair("Gun", 0), {"ScoutVest", 1}, {"Sneakers", 2}}) {
        // Two items share the highest level, 4, so index 1 is the first of the highest, index 2
        // its equal and index 0 the lower one.
        const EquipmentList items = {Give(key, 2), Give(key, 4), Give(key, 4)};
        items[wornIndex]->Equip();
        for (const Item& item : items) {
            Forge().AddToForgeSlot(item);
        }
        Forge().ForgeClicked();
        // The merged item is asked only for its type, which tells where a worn result would be
        // found.
        EXPECT_EQ(Inventory().GetEquippedEquipment(items[0]->GetEquipmentType()) != nullptr, wornIndex == 1) << key;
    }
}

TEST_F(ForgeScreenTest, ASecondClickOnUsedUpItemsMakesNothing)
{
    const EquipmentList guns = {Give("Gun"), Give("Gun"), Give("Gun")};
    OpenForge();
    Place(guns);
    // A fresh event without listeners takes the place of the one that leads to the slots being
    // cleared, so the used items are still there for the second click.
    Forge().ForgeResulted = Content::NewEvent("NobodyClearsTheSlots");

    Forge().ForgeClicked();
    ASSERT_TRUE(Forge().HasItemInPool());
    Forge().ForgeClicked();
    EXPECT_EQ(Owned(), Names{"Uncommon 1"});
}

TEST_F(ForgeScreenTest, ForgeAllNeedsSixItemsAndMergesTheHighestTogether)
{
    // Five guns, one short of the six that show the button, and out of order so that the merging
    // has to find the highest itself.
    for (const int level : {3, 1, 5, 2, 4}) {
        Give("Gun", level);
    }
    OpenForge();
    EXPECT_FALSE(IsShown("ForgeAll"));
    Do("tap CloseForge");
    Give("Gun", 6);
    Do("tap OpenForge");
    EXPECT_TRUE(IsShown("ForgeAll"));
    Give("Gun", 7);

    Do("tap ForgeAll");
    // Levels 7, 6 and 5 make the uncommon 7, levels 4, 3 and 2 the uncommon 4, and level 1 is left
    // over.
    EXPECT_EQ(Owned(), (Names{"Common 1", "Uncommon 4", "Uncommon 7"}));
    EXPECT_FALSE(IsShown("ForgeAll"));
}

TEST_F(ForgeScreenTest, ForgeAllMergesItsOwnResultsButNeverTheLastRarity)
{
    for (int level = 1; level <= 9; ++level) {
        Give("Gun", level);
    }
    for (int count = 0; count < 3; ++count) {
        Give("Bow", 1, EquipmentRarity::Legendary);
    }
    int merges = 0;
    Content::Progression().OnAnyEquipmentForge->OnRaise.Connect(*this, [&merges] { ++merges; });
    OpenForge();

    Do("tap ForgeAll");
    EXPECT_EQ(Owned(), (Names{"Legendary 1", "Legendary 1", "Legendary 1", "Rare 9"}));
    // Results are listed in the order they were made, including the three uncommons that the
    // fourth merge used up. The three legendary bows stay as they were.
    EXPECT_EQ(Describe(Shown("ForgedItems")), (Names{"Uncommon 9", "Uncommon 6", "Uncommon 3", "Rare 9"}));
    EXPECT_EQ(merges, 4);
}

TEST_F(ForgeScreenTest, TheForgedItemsAreNamedWithTheirRarityAndTheNamesKeepApart)
{
    // The longest names, side by side.
    for (const char* key : {"Sneakers", "FrostGauntlet", "StormBangle", "BoxingGloves"}) {
        for (int count = 0; count < 3; ++count) {
            Give(key);
        }
    }
    OpenForge();
    Do("tap ForgeAll\n wait 1");

    std::vector<Rect> names;
    for (const auto& view : Find("ForgedItems").GetComponentsInChildren<ItemView>()) {
        const auto& visuals = view->GetVisuals<ForgeResultEquipmentVisual>();
        EXPECT_EQ(visuals.NameText->Text(), visuals.Equipment->Data->Name);
        EXPECT_EQ(visuals.RarityText->Text(), "Uncommon");
        const Rect card = UiQueries::ScreenRect(*view->GetObject().GetComponent<UiBlock>());
        for (const TextBlock* text : {visuals.NameText.Get(), visuals.RarityText.Get()}) {
            EXPECT_TRUE(card.Contains(UiQueries::ScreenRect(*text))) << text->Text() << " reaches past its card";
            // Compares the size of the set text with its block's width, with one unit of tolerance
            // for rounding.
            EXPECT_LE(text->Typeset().Size().X, text->CalculatedSize().X + 1.0f) << text->Text() << " does not fit";
        }
        const Rect name = UiQueries::ScreenRect(*visuals.NameText);
        for (const Rect& other : names) {
            EXPECT_FALSE(name.Overlaps(other)) << visuals.NameText->Text();
        }
        names.push_back(name);
    }
    // Guards the loop above, which would pass without checking anything if the panel had no cards.
    EXPECT_EQ(names.size(), 4u);
}

} // namespace
