/*
 * Drives the panel of one open item, from the event that opens it until it is closed. Opening
 * swaps the held item, connects UpdateUI to its level event and fills the views, so a later level
 * change redraws texts, costs and buttons through that event. Putting an item on or taking it off
 * does not pass through UpdateUI, so those methods set the button text themselves. Methods that
 * reach the item through Item() need one to be open.
 */
#include "game/progression/equipment_screen/EquipmentInfoPanelController.h"

#include "engine/ui/ListView.h"
#include "engine/ui/TextBlock.h"
#include "engine/ui/UiBlock2D.h"
#include "game/progression/equipment/EquipmentInstance.h"
#include "game/progression/equipment/EquipmentLibraries.h"
#include "game/progression/equipment/PlayerEquipmentInventory.h"
#include "game/progression/equipment_screen/DismantlePanel.h"
#include "game/progression/equipment_screen/EquipmentModifierInfoRow.h"
#include "game/progression/tokens/PlayerTokenHolderController.h"
#include "game/progression/visuals/VisualLibraries.h"
#include "torvelin/audio/SfxPlayer.h"
#include "torvelin/buttons/TorvelinButton.h"
#include "torvelin/currency/BalanceManager.h"
#include "torvelin/formats/MoneyFormat.h"

using namespace Engine;
using namespace Torvelin;

namespace Game {

namespace {

constexpr std::string_view EQUIP_TEXT = "Equip";
constexpr std::string_view UNEQUIP_TEXT = "Unequip";

/// "held/cost", with what is held in red while it falls short.
std::string CostText(int held, const std::string& heldText, int cost)
{
    // The comparison is strict, so holding exactly the cost stays white: 5 of 5 is white, 4 of 5
    // is red. The closing tag comes before the slash, which leaves the cost outside the colour.
    return Format("{0}{1}</color>/{2}", held < cost ? "<color=#FF0000>" : "<color=#FFFFFF>", heldText,
                  MoneyFormat::DefaultWithoutIcon(cost));
}

} // namespace

void EquipmentInfoPanelController::Created()
{
    OpenEquipmentInfoPanel->Connect(*this, &EquipmentInfoPanelController::OpenPanel);
    PerksListView->AddDataBinder<EquipmentPerkData, EquipmentModifierInfoRow>(
        [this](EquipmentModifierInfoRow& row, const EquipmentPerkData& perk) {
            // Rows ask Item() for the rarity as they are bound, so an item must be held before the
            // list gets its data. The colour belongs to the rarity that unlocks the perk, not to
            // the item's own.
            row.Bind(perk, Item().Rarity, RarityColorLibrary->GetColorData(perk.UnlockEquipmentRarity).MainColor);
        });
    PerksListView->AddDataUnbinder<EquipmentPerkData, EquipmentModifierInfoRow>(&EquipmentModifierInfoRow::Unbind);
}

void EquipmentInfoPanelController::OpenPanel(std::shared_ptr<EquipmentInstance> eqp)
{
    // Drops the listener on the item shown before; otherwise that one would go on calling UpdateUI
    // after another has been opened.
    ForgetItem();
    _equipment = std::move(eqp);
    Item().OnLevelChanged.Connect(*this, &EquipmentInfoPanelController::UpdateUI);
    PanelParent->SetActive(true);
    ItemViewController->GetVisuals().Bind(_equipment);
    PerksListView->SetDataSource(Item().Data->Abilities);
    UpdateUI();
}

void EquipmentInfoPanelController::ClosePanel()
{
    PanelParent->SetActive(false);
    ItemViewController->GetVisuals().Unbind();
    ForgetItem();
}

void EquipmentInfoPanelController::UpdateUI()
{
    UpdateBasicInfo();
    UpdateStat();
    UpdateCosts();
    UpdateButtons();
}

void EquipmentInfoPanelController::LevelUp()
{
    // No redraw is asked for here, because UpdateUI listens to the item's OnLevelChanged.
    Item().LevelUp();
    OnUpgradeSfxPlayer->Play();
}

void EquipmentInfoPanelController::MaxLevelUp()
{
    Item().LevelUpToMax();
    OnUpgradeSfxPlayer->Play();
}

void EquipmentInfoPanelController::EquipUnequipClick()
{
    // With no item open the click is ignored, whereas Equip and Unequip themselves require one.
    if (_equipment) {
        _equipment->IsEquipped ? Unequip() : Equip();
    }
}

void EquipmentInfoPanelController::Equip()
{
    // The lookup goes by type, so the piece worn in the same slot comes off before this one goes
    // on. An empty slot skips the step.
    if (const auto worn = PlayerEquipmentInventory::Instance()->GetEquippedEquipment(Item().GetEquipmentType())) {
        worn->Unequip();
    }
    Item().Equip();
    EquipTextBlock->SetText(UNEQUIP_TEXT);
    OnEquipSfxPlayer->Play();
}

void EquipmentInfoPanelController::Unequip()
{
    Item().Unequip();
    EquipTextBlock->SetText(EQUIP_TEXT);
    OnUnequipSfxPlayer->Play();
}

EquipmentInstance& EquipmentInfoPanelController::Item() const { return Require(_equipment.get(), "open item"); }

void EquipmentInfoPanelController::ForgetItem()
{
    // The field is emptied first, while the local pointer keeps the item alive for the disconnect.
    // With nothing held this does nothing, so OpenPanel can call it on the first opening too.
    if (const auto item = std::exchange(_equipment, nullptr)) {
        item->OnLevelChanged.Disconnect(*this);
    }
}

void EquipmentInfoPanelController::ShowDismantlePanel(bool isShown)
{
    DismantlePanel->Bind(_equipment);
    DismantlePanel->GetObject().SetActive(isShown);
}

void EquipmentInfoPanelController::UpdateBasicInfo()
{
    const EquipmentInstance& item = Item();
    const RarityColorData& look = Require(RarityColorLibrary, "rarity colours").GetColorData(item.Rarity);
    // The cap comes from the rarity: level 3 under a cap of 10 reads "Lv. 3/10".
    const int cap = Require(RarityLevelLibrary, "rarity caps").GetMaxLevel(item.Rarity);
    LevelText->SetText(Format("Lv. {0}/{1}", item.Level(), cap));
    NameText->SetText(item.Data->Name);
    RarityText->SetText(EnumName(item.Rarity)).Color = look.MainColor;
    ItemBg->SetImage(look.ItemBg);
    EquipTextBlock->SetText(item.IsEquipped ? UNEQUIP_TEXT : EQUIP_TEXT);
}

void EquipmentInfoPanelController::UpdateStat()
{
    BaseModifierText->SetText(Format("+{0}", Item().GetItemStat()->Value));
    // An item with any other stat type shows neither icon.
    DamageModifierIcon->SetActive(Item().Data->StatType == StatType::Damage);
    HpModifierIcon->SetActive(Item().Data->StatType == StatType::Health);
}

void EquipmentInfoPanelController::UpdateCosts()
{
    const EquipmentUpgradeData& upgrade = Item().Data->UpgradeData;
    // The price is looked up for the present level, so it has to be read again after each level
    // gained. The tokens counted below are of the type this item's upgrades use.
    const UpgradePrice price = upgrade.GetUpgradeCost(Item().Level());
    const int coins = BalanceManager::CurrentCoinBalance();
    const int tokens = PlayerTokenHolderController::Instance()->GetTokenHolder(upgrade.TokenType)->CurrentAmount();
    UpgradeCoinCostText->SetText(CostText(coins, MoneyFormat::DefaultWithoutIcon(coins), price.Cost));
    UpgradeTokenCostText->SetText(CostText(tokens, std::to_string(tokens), price.TokenCost));
}

void EquipmentInfoPanelController::UpdateButtons()
{
    const bool canUpgrade = Item().CanUpgrade();
    LevelUpButton->SetInteractable(canUpgrade);
    MaxLevelUpButton->SetInteractable(canUpgrade);
    // Level 1 hides the button; level 2 is the first to show it.
    DismantleButton->SetActive(Item().Level() > 1);
}

} // namespace Game
