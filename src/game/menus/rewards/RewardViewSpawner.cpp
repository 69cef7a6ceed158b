/*
 * Shows generated rewards as views under the holder and returns each view paired with its reward,
 * so that a derived class can go on working with both. Spawning does not clear earlier views; that
 * takes a call to DestroyRewardViews.
 */
#include "game/menus/rewards/RewardViewSpawner.h"

#include "game/menus/rewards/SpawnItemView.h"
#include "game/progression/visuals/CountVisuals.h"
#include "game/progression/visuals/EquipmentVisuals.h"

using namespace Engine;

namespace Game {

std::vector<ShownReward> RewardViewSpawner::SpawnRewardViews(const GeneratedRewards& rewards) const
{
    // Bound by position, so these names must follow the order of the fields in GeneratedRewards.
    const auto& [coins, item, gems, keys] = rewards;
    Transform& holder = *RewardHolderTransform;

    std::vector<ShownReward> shown;
    // Null means the recipe lacks this kind; an amount of 0 gets no view either.
    if (coins && coins->Amount > 0) {
        shown.push_back({coins, SpawnItemView<Game::CoinVisual>(CoinVisual, holder, coins->Amount)});
    }
    if (item && item->Amount > 0) {
        shown.push_back({item, SpawnItemView<RewardPanelEquipmentVisual>(EquipmentVisual, holder, item->Equipment)});
    }
    if (gems && gems->Amount > 0) {
        shown.push_back({gems, SpawnItemView<Game::GemVisual>(GemVisual, holder, gems->Amount)});
    }
    if (keys && keys->Amount > 0) {
        shown.push_back({keys, SpawnItemView<Game::KeyVisual>(KeyVisual, holder, keys->ChestType, keys->Amount)});
    }
    return shown;
}

void RewardViewSpawner::DestroyRewardViews() const
{
    // Backwards, so that a child leaving the list does not shift those still to be visited.
    for (int index = RewardHolderTransform->ChildCount() - 1; index >= 0; --index) {
        RewardHolderTransform->Child(index).GetObject().Destroy();
    }
}

} // namespace Game
