/*
 * Binding connects one handler, UpdateUI, to the item's level, the coin balance and the holder of
 * the token kind named in the item's upgrade data. UpdateUI draws the common parts and then calls
 * UpdateUIDetails, where a subclass draws its own. Unbind drops the connections.
 */
#include "game/progression/visuals/EquipmentVisualCore.h"

#include "engine/ui/TextBlock.h"
#include "engine/ui/UiBlock2D.h"
#include "game/progression/equipment/EquipmentInstance.h"
#include "game/progression/tokens/PlayerTokenHolderController.h"
#include "game/progression/visuals/VisualLibraries.h"
#include "torvelin/currency/BalanceManager.h"

using namespace Engine;
using namespace Torvelin;

namespace Game {

void EquipmentVisualCore::Bind(std::shared_ptr<EquipmentInstance> equipment)
{
    // Must run before Equipment is replaced, because it disconnects from the item still stored
    // there. The call is virtual, so a subclass drops its own connections too.
    Unbind();
    Equipment = std::move(equipment);
    Require(Equipment.get(), "item").OnLevelChanged.Connect(*this, &EquipmentVisualCore::UpdateUI);
    BalanceManager::OnCoinBalanceChange->Connect(*this, &EquipmentVisualCore::UpdateUI);
    _tokenHolder = PlayerTokenHolderController::Instance()->GetTokenHolder(Equipment->Data->UpgradeData.TokenType);
    // Without a holder for the kind, the view still follows the level and the coins.
    if (_tokenHolder) {
        _tokenHolder->OnAmountChanged.Connect(*this, &EquipmentVisualCore::UpdateUI);
    }
    // The signals only report later changes, so the first drawing is done here.
    UpdateUI();
}

void EquipmentVisualCore::Unbind()
{
    BalanceManager::OnCoinBalanceChange->Disconnect(*this);
    if (_tokenHolder) {
        _tokenHolder->OnAmountChanged.Disconnect(*this);
    }
    if (Equipment) {
        Equipment->OnLevelChanged.Disconnect(*this);
    }
}

void EquipmentVisualCore::UpdateUI()
{
    const EquipmentInstance& item = Require(Equipment.get(), "bound item");
    IconImage->SetImage(item.Data->Icon);
    CategoryImage->SetImage(
        Require(CategoryIconLibrary, "category icons").GetCategoryIconByType(item.GetEquipmentType(), true));

    const RarityColorData& look = Require(RarityColors, "rarity colours").GetColorData(item.Rarity);
    ItemBg->SetImage(look.ItemBg);
    for (const auto& image : ColorizeImages) {
        image->Color = look.CategoryIconColor;
    }
    if (NameText) {
        NameText->SetText(item.Data->Name);
    }
    if (RarityText) {
        RarityText->SetText(EnumName(item.Rarity));
        RarityText->Color = look.MainColor;
    }
    // Equipment is known to be set by now, so overrides can read it without a test.
    UpdateUIDetails();
}

void EquipmentVisualCore::ShowLevel(TextBlock& label) const
{
    label.SetText(Format(LEVEL_TEXT_FORMAT, Equipment->Level()));
}

} // namespace Game
