/*
 * Shows what salvaging an item gives back and carries it out on request. Bind must come first: it
 * keeps the item that Dismantle salvages and fills the views with the refund.
 */
#include "game/progression/equipment_screen/DismantlePanel.h"

#include "game/progression/equipment/EquipmentInstance.h"
#include "game/progression/visuals/CountVisuals.h"
#include "torvelin/audio/SfxPlayer.h"

using namespace Engine;

namespace Game {

void DismantlePanel::Bind(std::shared_ptr<EquipmentInstance> instance)
{
    _data = std::move(instance);
    BaseItemView->GetVisuals().Bind(_data);

    const EquipmentUpgradeData& upgrade = _data->Data->UpgradeData;
    // An item at level 1 has no steps behind it and refunds nothing.
    const UpgradePrice refund = upgrade.GetBulkUpgradeCost(_data->Level());
    TokenItemView->GetVisuals<UpgradeTokenVisual>().Bind(upgrade.TokenType, refund.TokenCost);
    CoinItemView->GetVisuals<CoinVisual>().Bind(refund.Cost);

    // The preview is lowered to level 1 on a copy, so the player's own item keeps its level.
    const auto salvaged = _data->GetCopy();
    salvaged->SetLevel(1);
    RewardItemView->GetVisuals().Bind(salvaged);
}

void DismantlePanel::Dismantle()
{
    Require(_data.get(), "item to dismantle").Salvage();
    OnSalvageSfxPlayer->Play();
}

void DismantlePanel::Disabled()
{
    BaseItemView->GetVisuals().Unbind();
    RewardItemView->GetVisuals().Unbind();
}

} // namespace Game
