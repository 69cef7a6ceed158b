/*
 * Drives the tower's bars and its notification flag. The bars listen for purchases or level-ups
 * while enabled, and draw once on enabling to catch up with what changed while they were off. The
 * flag is worked out afresh each frame instead.
 */
#include "game/progression/skill_tower/SkillTowerIndicators.h"

#include "game/progression/skill_tower/SkillTowerController.h"
#include "game/progression/skill_tower/SkillTowerLibrary.h"
#include "game/progression/xp/PlayerXpController.h"
#include "torvelin/bars/TorvelinProgressBar.h"
#include "torvelin/currency/BalanceManager.h"
#include "torvelin/values/ReferenceValues.h"

using namespace Engine;
using namespace Torvelin;

namespace Game {

namespace {

// Three of twelve gives 0.25; an empty whole gives 0 instead of a division by zero.
float ShareOf(int part, int whole) { return whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) : 0.0f; }

} // namespace

void SkillTowerBarController::Enabled()
{
    Require(Library, "skill tower").OnPerkPurchased.Connect(*this, &SkillTowerBarController::UpdateBar);
    UpdateBar();
}

void SkillTowerBarController::Disabled() { Require(Library, "skill tower").OnPerkPurchased.Disconnect(*this); }

void SkillTowerBarController::UpdateBar()
{
    // Minor perks fill by count, one row each. Major perks have blank levels between them, so
    // their bar goes by the level reached, which the controller knows from its padded rows.
    Bar->SetProgress(TowerType == SkillTowerType::Minor
                         ? ShareOf(Library->PurchasedMinorCount(), ContentParent->ChildCount())
                         : TowerController->GetMajorPerksProgress());
}

void SkillTowerLevelBar::Enabled()
{
    PlayerXpController::Instance()->OnLevelUp.Connect(*this, &SkillTowerLevelBar::UpdateBar);
    UpdateBar();
}

void SkillTowerLevelBar::Disabled()
{
    // The XP controller may already be gone when this is disabled, and then there is nothing to
    // disconnect from.
    if (const auto xp = PlayerXpController::Instance()) {
        xp->OnLevelUp.Disconnect(*this);
    }
}

void SkillTowerLevelBar::UpdateBar()
{
    Bar->SetProgress(
        ShareOf(PlayerXpController::Instance()->Level(), Require(Library, "skill tower").GetMaximumLevel()));
}

void SkillTowerNotificationController::Update()
{
    Require(CanUnlockPerkInSkillTower, "skill tower flag")
        .SetValue(CanBuyNext(SkillTowerType::Minor) || CanBuyNext(SkillTowerType::Major));
}

bool SkillTowerNotificationController::CanBuyNext(SkillTowerType type) const
{
    const auto next = Require(Library, "skill tower").GetLatestBuyablePerkData(type);
    // The null check covers a column without perks. The price is compared only once the perk can
    // be unlocked.
    return next && next->CanUnlock() && BalanceManager::CanAfford(next->Cost, next->CurrencyType);
}

} // namespace Game
