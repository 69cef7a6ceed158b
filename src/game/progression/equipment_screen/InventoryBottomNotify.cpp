/*
 * Listens to three shared flags while enabled and works out both dots from all three whenever one
 * of them changes.
 */
#include "game/progression/equipment_screen/InventoryBottomNotify.h"

#include "torvelin/values/ReferenceValues.h"

using namespace Engine;
using namespace Torvelin;

namespace Game {

void InventoryBottomNotify::Enabled()
{
    for (BoolRef* flag : {HaveMergableItems, HaveEquippableItems, HaveUpgradableItems}) {
        Require(flag, "badge value").OnValueChanged.Connect(*this, &InventoryBottomNotify::OnValueChanged);
    }
}

void InventoryBottomNotify::Disabled()
{
    for (BoolRef* flag : {HaveMergableItems, HaveEquippableItems, HaveUpgradableItems}) {
        Require(flag, "badge value").OnValueChanged.Disconnect(*this);
    }
}

void InventoryBottomNotify::OnValueChanged()
{
    // Red wins, so the dots are never lit together: mergable and upgradable both true gives red
    // alone.
    const bool isRed = HaveMergableItems->Value() || HaveEquippableItems->Value();
    RedDot->SetActive(isRed);
    GreeenDot->SetActive(!isRed && HaveUpgradableItems->Value());
}

} // namespace Game
