#pragma once

#include "game/progression/rewards/LootRewardKinds.h"

namespace Game {

/// What one recipe came to; a kind that it does not give is null.
struct GeneratedRewards {
    std::shared_ptr<CoinTimeReward> Coins;
    std::shared_ptr<EquipmentReward> Equipment;
    std::shared_ptr<GemReward> Gems;
    std::shared_ptr<KeyReward> Keys;
};

/// The recipe for a daily reward, a badge chest or a chapter's chest.
struct RewardContainer {
    int CoinRewardSeconds = 0;     ///< The play time whose coins are given.
    int EquipmentRewardAmount = 0; ///< Anything above 0 gives one item.
    bool IsRandomEquipment = true; ///< Beware: true gives the fixed item below, false a random one.
    EquipmentDataSo* EquipmentReward = nullptr;
    int GemRewardAmount = 0;
    int KeyRewardAmount = 0;
    CrateTypes KeyRewardType = CrateTypes::Bronze;

    /// `seed` is for the random item.
    GeneratedRewards GenerateRewards(float seed) const;
};

} // namespace Game
