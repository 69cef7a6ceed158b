/*
 * Turns a recipe into reward objects, one for each kind whose amount is above 0. The other
 * pointers stay null, so a caller has to test each before using it.
 */
#include "game/menus/rewards/RewardContainer.h"

namespace Game {

GeneratedRewards RewardContainer::GenerateRewards(float seed) const
{
    GeneratedRewards rewards;
    if (CoinRewardSeconds > 0) {
        rewards.Coins = std::make_shared<CoinTimeReward>(CoinRewardSeconds);
    }
    if (EquipmentRewardAmount > 0) {
        // Only the second branch uses the seed.
        rewards.Equipment = IsRandomEquipment ? std::make_shared<Game::EquipmentReward>(EquipmentReward)
                                              : std::make_shared<Game::EquipmentReward>(1, seed);
    }
    if (GemRewardAmount > 0) {
        rewards.Gems = std::make_shared<GemReward>(GemRewardAmount);
    }
    if (KeyRewardAmount > 0) {
        rewards.Keys = std::make_shared<KeyReward>(KeyRewardAmount);
        rewards.Keys->SetChestType(KeyRewardType);
    }
    return rewards;
}

} // namespace Game
