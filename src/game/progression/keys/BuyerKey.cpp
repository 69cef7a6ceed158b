/*
 * Keeps a key price, its text and its affordability signals in step with the player's key
 * inventory. Setting a price, enabling the control and every inventory change while it is enabled
 * lead to UpdateState, which redraws the text and fires one of two signals.
 */
#include "game/progression/keys/BuyerKey.h"

#include "engine/ui/TextBlock.h"
#include "engine/ui/UiBlock2D.h"
#include "game/progression/keys/KeyImageLibrary.h"
#include "game/progression/keys/PlayerKeyInventory.h"
#include "torvelin/formats/MoneyFormat.h"

using namespace Engine;

namespace Game {

void BuyerKey::SetCost(int cost, CrateTypes crateType)
{
    _cost = cost;
    _crateType = crateType;
    KeyImage->SetImage(Require(ImageLibrary, "key images").GetSprite(crateType));
    UpdateState();
}

bool BuyerKey::CanAfford() const
{
    // At a price of 0 with no keys, 0 >= 0 would pass, so HasKey is what refuses it.
    return PlayerKeyInventory::HasKey(_crateType) && PlayerKeyInventory::GetKeyAmount(_crateType) >= _cost;
}

void BuyerKey::AttemptToBuy()
{
    if (!CanAfford()) {
        return;
    }
    // While enabled, this control refreshes during the removal, before the success signals fire.
    PlayerKeyInventory::RemoveKeyFromInventory(_crateType, _cost);
    OnBuySuccess.Invoke();
    OnBuySuccesAction.Invoke();
}

void BuyerKey::Enabled()
{
    PlayerKeyInventory::OnKeyInventoryChanged->Connect(*this, &BuyerKey::UpdateState);
    UpdateState();
}

void BuyerKey::Started()
{
    if (HasFixedCost) {
        SetCost(FixedCost, FixedType);
    }
    UpdateState();
}

void BuyerKey::Disabled() { PlayerKeyInventory::OnKeyInventoryChanged->Disconnect(*this); }

void BuyerKey::UpdateText()
{
    // MAX_INT serves as a price without a number: with 3 keys held the text is "3/MAX".
    const std::string cost = _cost == MAX_INT ? "MAX" : Torvelin::MoneyFormat::DefaultWithoutIcon(_cost);
    CostText->SetText(Format("{0}/{1}", PlayerKeyInventory::GetKeyAmount(_crateType), cost));
}

void BuyerKey::UpdateState()
{
    UpdateText();
    (CanAfford() ? OnCanAfford : OnCannotAfford).Invoke();
}

} // namespace Game
