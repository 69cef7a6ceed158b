/*
 * Fills the end screen from the rewards that RewardHolder lists: one XP figure, at most one coin
 * view, a view per item of equipment and one per kind of token present. Nothing is paid here, so
 * SpawnRewardViews has to run while the rewards are still listed. The views go into a single
 * container in the order of the calls.
 */
#include "game/battle/level_end/LevelEndPanel.h"

#include "engine/core/Format.h"
#include "engine/ui/ItemView.h"
#include "engine/ui/TextBlock.h"
#include "game/progression/rewards/RewardHolder.h"
#include "game/progression/tokens/UpgradeToken.h"
#include "game/progression/visuals/CountVisuals.h"
#include "game/progression/visuals/EquipmentVisualControllers.h"

namespace Game {

using namespace Engine;

namespace {

/// What paying the listed XP with that multiplier credits. The panel is filled before the battle pays, which resets it.
int XpAsPaid(float xpMultiplier)
{
    int xp = 0;
    for (const auto& reward : RewardHolder::GetXpRewards()) {
        // Scaled one by one and then added, since any rounding inside ScaledAmount could make the
        // scaling of a sum come out differently.
        xp = SaturatingAdd(xp, reward->ScaledAmount(xpMultiplier));
    }
    return xp;
}

} // namespace

void LevelEndPanel::SpawnRewardViews(float xpMultiplier)
{
    XpAmountText->SetText(Format("{}", XpAsPaid(xpMultiplier)));
    SpawnCoinView();
    SpawnEquipmentViews();
    SpawnTokenViews();
}

void LevelEndPanel::SpawnCoinView()
{
    const int coins = TotalAmount(RewardHolder::GetCoinRewards());
    if (coins > 0) {
        const SceneObject& view = CoinRewardView.Instantiate(RewardContainer.Get());
        view.GetComponent<ItemView>()->GetVisuals<CoinVisual>().Bind(coins);
    }
}

void LevelEndPanel::SpawnEquipmentViews()
{
    for (const auto& reward : RewardHolder::GetEquipmentRewards()) {
        const SceneObject& view = EquipmentRewardView.Instantiate(RewardContainer.Get());
        view.GetComponent<RewardPanelEquipmentVisualController>()->GetVisuals().Bind(reward->Equipment);
    }
}

void LevelEndPanel::SpawnTokenViews()
{
    for (const EquipmentType type : EnumValues<EquipmentType>()) {
        // A fresh list for every kind, as the next line strips it. Rewards of 1 and 2 tokens for
        // one kind and 4 for another end as two views, showing 3 and 4.
        auto rewards = RewardHolder::GetTokenRewards();
        std::erase_if(rewards, [type](const auto& reward) { return Require(reward->Token, "token").UsedFor != type; });
        if (!rewards.empty()) {
            const SceneObject& view = TokenRewardView.Instantiate(RewardContainer.Get());
            view.GetComponent<ItemView>()->GetVisuals<UpgradeTokenVisual>().Bind(rewards.front()->Token,
                                                                                 TotalAmount(rewards));
        }
    }
}

} // namespace Game
