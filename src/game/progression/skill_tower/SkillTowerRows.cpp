/*
 * Draws the rows of the skill tower and keeps a perk row up to date after it is bound. Bind passes
 * the entry to the row's controller and then draws it once. After that the controller redraws the
 * whole row when a level, a balance or a purchase is signalled. Each draw reads the entry's state
 * again, so the row holds no copy that could go stale.
 */
#include "game/progression/skill_tower/SkillTowerRows.h"

#include "engine/ui/TextBlock.h"
#include "engine/ui/UiBlock2D.h"
#include "game/progression/perks/StatPerks.h"
#include "game/progression/skill_tower/SkillTowerLibrary.h"
#include "game/progression/stats/StatModifier.h"
#include "game/progression/xp/PlayerXpController.h"
#include "torvelin/currency/BalanceManager.h"
#include "torvelin/currency/Buyer.h"
#include "torvelin/events/GameEvent.h"

using namespace Engine;
using namespace Torvelin;

namespace Game {

namespace {

/// A minor perk's row tells the total after its cycle, in place of one step.
std::string DescriptionOf(const SkillTowerPerkData& data)
{
    std::string text = data.Perk->Description;
    if (!data.IsMinorPerk) {
        return text;
    }
    const float value = Require(dynamic_cast<const StatPerk*>(data.Perk), "minor perk's stat").Modifier->Value;
    // The text must spell the number as Format does; where it is not found, the description is
    // returned unchanged.
    const std::string step = Format("{}", value);
    const std::string total = Format("{}", value * static_cast<float>(data.UnlockLevel));
    // With a step of 2 and UnlockLevel 5, each "2" becomes "10". The search goes on behind the
    // inserted total, because a total can contain the step: 1 at level 10 gives "10", which would
    // otherwise be found again without end.
    for (auto at = text.find(step); at != std::string::npos; at = text.find(step, at + total.size())) {
        text.replace(at, step.size(), total);
    }
    return text;
}

} // namespace

void PerkVisual::Bind(std::shared_ptr<SkillTowerPerkData> data)
{
    PerkData = std::move(data);
    // `data` has been moved from by now, so the member is used from here on.
    Controller->SetData(PerkData);
    UpdateVisual(*PerkData);
}

void PerkVisual::UpdateVisual(const SkillTowerPerkData& data)
{
    PerkNameText->SetText(Require(data.Perk, "perk").Name);
    PerkDescriptionText->SetText(DescriptionOf(data));
    UpdatePerkIcon(data);
    BuyButton->SetCurrencyType(data.CurrencyType);
    BuyButton->SetCost(data.Cost);

    // An entry for sale shows the locked state and the button together. The button stays visible
    // when the balance is too low; only the notification depends on that.
    const bool isForSale = data.CanUnlock();
    LockedState->SetActive(!data.IsPurchased());
    UnlockedState->SetActive(data.IsPurchased());
    BuyButton->GetObject().SetActive(isForSale);
    NotifyObject->SetActive(isForSale && BalanceManager::CanAfford(data.Cost, data.CurrencyType));
}

void PerkVisual::UpdatePerkIcon(const SkillTowerPerkData& data)
{
    // The level decides here, not the purchase: an entry within reach has its Icon before it is
    // bought.
    PerkIconBlock->SetImage(data.IsLevelReached() ? data.Perk->Icon : data.Perk->BwIcon);
}

void PerkVisualController::Enabled()
{
    if (const auto xp = PlayerXpController::Instance()) {
        xp->OnLevelUp.Connect(*this, &PerkVisualController::UpdateVisual);
    }
    BalanceManager::OnCoinBalanceChange->Connect(*this, &PerkVisualController::UpdateVisual);
    BalanceManager::OnGemBalanceChange->Connect(*this, &PerkVisualController::UpdateVisual);
}

void PerkVisualController::Disabled()
{
    if (const auto xp = PlayerXpController::Instance()) {
        xp->OnLevelUp.Disconnect(*this);
    }
    BalanceManager::OnCoinBalanceChange->Disconnect(*this);
    BalanceManager::OnGemBalanceChange->Disconnect(*this);
    StopFollowingPurchases();
}

void PerkVisualController::SetData(std::shared_ptr<SkillTowerPerkData> data)
{
    // This has to come before `_data` is replaced, since the old entry leads to the library that
    // must be disconnected.
    StopFollowingPurchases();
    _data = std::move(data);
    Require(Require(_data.get(), "perk entry").Library, "skill tower")
        .OnPerkPurchased.Connect(*this, &PerkVisualController::UpdateVisual);
    TryGetVisuals();
}

void PerkVisualController::UpdateVisual()
{
    // Level and balance signals are connected in Enabled and can arrive before there is an entry
    // to draw.
    if (_data) {
        _visuals->UpdateVisual(*_data);
    }
}

void PerkVisualController::OnBuy()
{
    Require(_data.get(), "perk entry").Unlock();
    UpdateVisual();
}

void PerkVisualController::TryGetVisuals() { _visuals = GetComponent<ItemView>()->TryGetVisuals<PerkVisual>(); }

void PerkVisualController::StopFollowingPurchases()
{
    if (_data) {
        _data->Library->OnPerkPurchased.Disconnect(*this);
    }
}

void LevelVisual::Bind(int level) { LevelText->SetText(std::to_string(level)); }

void PerkBuyPanelController::Show()
{
    // Raised before the panel opens, so that a listener closing this panel too cannot hide what
    // was just shown.
    Require(CloseAllPanelsEvent, "close event").Raise(&GetObject());
    Panel->SetActive(true);
}

} // namespace Game
