/*
 * Fills the equipment and token grids and steps through the sort orders. Created sets up how rows
 * are bound; after that, inventory events lead to OrderBy and token events to SetTokenHolder, and
 * each hands its grid a fresh list. The sort button keeps an order of its own and pushes it into
 * the panel through OrderBy.
 */
#include "game/progression/equipment_screen/EquipmentInventoryPanel.h"

#include "engine/ui/ListView.h"
#include "engine/ui/TextBlock.h"
#include "game/progression/equipment/EquipmentInstance.h"
#include "game/progression/equipment/PlayerEquipmentInventory.h"
#include "game/progression/tokens/PlayerTokenHolderController.h"
#include "game/progression/visuals/CountVisuals.h"
#include "game/progression/visuals/EquipmentVisuals.h"

#include <stdexcept>

using namespace Engine;

namespace Game {

namespace {

EquipmentList Ordered(EquipmentList& items, OrderTypes order)
{
    switch (order) {
    case OrderTypes::Rarity:
        return InventoryOrderHelper::OrderByRarity(items);
    case OrderTypes::Level:
        return InventoryOrderHelper::OrderByLevel(items);
    case OrderTypes::Type:
        return InventoryOrderHelper::OrderByType(items);
    }
    // Reached only by a value outside the enumerators, such as one cast from a bad number. With no
    // default case, a compiler can still warn when a new order is left out of the switch.
    throw std::out_of_range("No such order of items");
}

} // namespace

void EquipmentInventoryPanel::Created()
{
    using Item = std::shared_ptr<EquipmentInstance>;
    EquipmentContainer->AddDataBinder<Item, InventoryEquipmentVisual>(&InventoryEquipmentVisual::Bind);
    EquipmentContainer->AddDataUnbinder<Item, InventoryEquipmentVisual>(&InventoryEquipmentVisual::Unbind);
    EquipmentContainer->SetLineLayout(Justify::Center, SpacingX);

    using Holder = Ref<UpgradeTokenHolder>;
    TokenContainer->AddDataBinder<Holder, UpgradeTokenVisual>(
        [](UpgradeTokenVisual& visual, const Holder& holder) { visual.Bind(*holder); });
    TokenContainer->AddDataUnbinder<Holder, UpgradeTokenVisual>(&UpgradeTokenVisual::Unbind);
    TokenContainer->SetLineLayout(Justify::Center, SpacingX);

    // Connects the holders that exist at this moment, so the token controller must have its list
    // ready by now.
    for (const Holder& holder : PlayerTokenHolderController::Instance()->GetTokenHolders()) {
        holder->OnAmountChanged.Connect(*this, &EquipmentInventoryPanel::SetTokenHolder);
    }
}

void EquipmentInventoryPanel::Enabled()
{
    PlayerEquipmentInventory::Instance()->OnEquippedItemsChanged.Connect(*this,
                                                                         &EquipmentInventoryPanel::OnInventoryChanged);
    // Changes made while the panel was disabled did not reach it, so both grids are filled again.
    OnInventoryChanged();
    SetTokenHolder();
}

void EquipmentInventoryPanel::Disabled()
{
    // The inventory may already be gone when this runs; then there is nothing to disconnect from.
    if (const auto inventory = PlayerEquipmentInventory::Instance()) {
        inventory->OnEquippedItemsChanged.Disconnect(*this);
    }
}

void EquipmentInventoryPanel::OrderBy(OrderTypes order)
{
    EquipmentList items = Ordered(PlayerEquipmentInventory::Instance()->Inventory, order);
    // Ordered returned a list of its own, so worn items leave the grid's list but stay in the
    // inventory.
    std::erase_if(items, [](const auto& item) { return item->IsEquipped; });
    EquipmentContainer->SetDataSource(items);
    // Stored last: if Ordered throws, the previous order is kept for the next refresh.
    _currentOrder = order;
}

void EquipmentInventoryPanel::SetTokenHolder()
{
    const auto owned = PlayerTokenHolderController::Instance()->GetOwnedTokenHolders();
    TokenContainerObj->SetActive(!owned.empty());
    TokenSeparator->SetActive(!owned.empty());
    TokenContainer->SetDataSource(owned);
}

void EquipmentOrderController::ChangeOrder()
{
    const auto& orders = EnumValues<OrderTypes>();
    // The enum value serves as an index, so the orders must be numbered from zero without gaps.
    // With three of them, value 2 gives (2 + 1) % 3 = 0 and wraps round to the first.
    _currentOrder = orders[(static_cast<std::size_t>(_currentOrder) + 1) % orders.size()];
    OrderByButtonText->SetText(EnumName(_currentOrder));
    EquipmentInventoryPanel->OrderBy(_currentOrder);
}

} // namespace Game
