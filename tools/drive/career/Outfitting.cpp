/*
 * Forges, wears and levels equipment. What to do next is read straight from the player's
 * inventory, but it is done by tapping, and each loop asks the inventory again after every action.
 * The loops therefore end when the taps have left nothing more to do, and no list of plans can go
 * stale between them.
 */
#include "drive/career/Errands.h"
#include "drive/career/MenuHand.h"
#include "engine/core/Format.h"
#include "engine/ui/UiBlock.h"
#include "game/progression/equipment/PlayerEquipmentInventory.h"
#include "game/progression/forge/ForgeHelper.h"
#include "game/progression/visuals/EquipmentVisualControllers.h"

#include <algorithm>

using namespace Engine;
using namespace Game;

namespace Drive {

namespace {

using Item = std::shared_ptr<EquipmentInstance>;

PlayerEquipmentInventory& Bag() { return *PlayerEquipmentInventory::Instance(); }

Item FindItem(const std::function<bool(const Item&)>& isWanted)
{
    const auto found = std::ranges::find_if(Bag().Inventory, isWanted);
    return found != Bag().Inventory.end() ? *found : nullptr;
}

/// `Card` is the controller of the list's kind of card.
template <class Card>
MenuHand::Choice CardOf(const Item& item)
{
    // The choice keeps its own share of the item, and compares instances rather than kinds, so two
    // copies of the same sword are told apart.
    return [item](UiBlock& button) {
        const Ref<Card> card = button.GetComponent<Card>();
        return card && card->Equipment() == item;
    };
}

void OpenWorn(MenuHand& hand, const EquipmentInstance& item)
{
    hand.Tap(Format("Worn{}", EnumName(item.GetEquipmentType())));
}

// `worn` is used before the confirming tap alone; after that the item may have left the bag.
void Dismantle(MenuHand& hand, const EquipmentInstance& worn)
{
    OpenWorn(hand, worn);
    hand.Tap("DismantleItem");
    hand.Tap("ConfirmDismantle");
    hand.Tap("CloseItemInfo");
}

bool BeatsWorn(const Item& item)
{
    const Item worn = Bag().GetEquippedEquipment(item->GetEquipmentType());
    // Strictly rarer: were equal rarity enough, two such items would replace each other without
    // end.
    return !worn || item->Rarity > worn->Rarity;
}

Item NextToForge()
{
    return FindItem([](const Item& item) { return ForgeHelper::CanMerge(item.get(), Bag().Inventory); });
}

Item NextToLevel()
{
    EquipmentList items = Bag().GetAllEquippedEquipment();
    std::erase_if(items, [](const Item& item) { return !item->CanUpgrade(); });
    // The minimum of an empty range is undefined, hence the test. Among equal levels the first
    // item is taken.
    return items.empty() ? nullptr : std::ranges::min(items, {}, &EquipmentInstance::Level);
}

} // namespace

int ForgeItems(MenuHand& hand)
{
    int forged = 0;
    hand.Tap("EquipmentTab");
    for (; const Item item = NextToForge(); ++forged) {
        EquipmentList twins = ForgeHelper::GetMergableEquipments(item.get(), Bag().Inventory);
        // The highest levels come first, so the cut below keeps those: with levels 1, 4 and 2 and
        // a merge of two, 4 and 2 go in. The cut relies on CanMerge having promised enough twins,
        // as a longer size would be filled up with null items.
        std::ranges::stable_sort(twins, std::greater(), &EquipmentInstance::Level);
        twins.resize(ForgeHelper::MERGE_ITEM_COUNT);
        hand.Tap("OpenForge");
        for (const Item& twin : twins) {
            hand.TapInList("ForgeScroller", CardOf<ForgeEquipmentVisualController>(twin));
        }
        hand.Tap("ForgeOne");
        hand.Tap("TakeForged");
        hand.Tap("CloseForge");
    }
    return forged;
}

int WearBestItems(MenuHand& hand)
{
    int changed = 0;
    hand.Tap("EquipmentTab");
    for (; const Item item = FindItem(BeatsWorn); ++changed) {
        // An item at level 1 has had no levels paid for, so it is simply replaced. Any other is
        // dismantled first, while it is still in its slot and can be opened from there.
        if (const Item worn = Bag().GetEquippedEquipment(item->GetEquipmentType()); worn && worn->Level() > 1) {
            Dismantle(hand, *worn);
        }
        hand.TapInList("ItemScroller", CardOf<InventoryEquipmentVisualController>(item));
        hand.Tap("EquipItem");
    }
    return changed;
}

int LevelWornItems(MenuHand& hand)
{
    int levels = 0;
    hand.Tap("EquipmentTab");
    // One level a round, then the choice is made anew: worn levels 1 and 3 go to 2 and 3, then to
    // 3 and 3, as long as the upgrades can be had.
    for (; const Item item = NextToLevel(); ++levels) {
        OpenWorn(hand, *item);
        hand.Tap("LevelUpItem");
        hand.Tap("CloseItemInfo");
    }
    return levels;
}

} // namespace Drive
