/*
 * Ties an upgradable to its buyer, icon and labels. Price and value text are both worked out from
 * the stored level, so each change of the level has to be followed by UpdateUi, as BuySuccessful
 * does.
 */
#include "torvelin/upgrades/UpgradeableButton.h"

#include "engine/ui/TextBlock.h"
#include "engine/ui/UiBlock2D.h"
#include "torvelin/currency/Buyer.h"
#include "torvelin/upgrades/UpgradableSo.h"

using namespace Engine;

namespace Torvelin {

namespace {

std::string WithUpToTwoDecimals(float value)
{
    std::string text = FormatFixed(value, 2);
    // "2.50" becomes "2.5", and "3.00" becomes "3.", whose point goes next. The point ends the
    // search, so "100.00" keeps the zeros of its 100.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) {
        text.pop_back();
    }
    return text;
}

} // namespace

void UpgradeableButton::CostTextDetail::SetText(std::string_view text) const { Text->SetText(text); }

UpgradableSo& UpgradeableButton::Data() const { return Require(UpgradeData, "UpgradeData"); }

void UpgradeableButton::Created() { Data().Load(); }

void UpgradeableButton::Quitting() { Data().Save(); }

void UpgradeableButton::UpdateUi()
{
    // At the cap there is no further level to price, so the buyer gets the largest int.
    BuyController->SetCost(Data().IsMaxedOut ? MAX_INT : Data().UpgradeCost());
    CurrentValueText.SetText(GetValueText());
}

void UpgradeableButton::ApplyVisuals()
{
    IconImage->SetImage(Data().Icon);
    NameText->SetText(Data().Name);
}

std::string UpgradeableButton::GetValueText() const
{
    std::string text;
    if (CurrentValueText.Type == TextType::Value) {
        text = WithUpToTwoDecimals(Data().CurrentValue());
    } else if (CurrentValueText.Type == TextType::Level) {
        text = Data().IsMaxedOut ? "MAX" : std::to_string(Data().Level());
    }
    return CurrentValueText.Prefix + text + CurrentValueText.Suffix;
}

void UpgradeableButton::BuySuccessful()
{
    Data().Upgrade();
    UpdateUi();
}

} // namespace Torvelin
