#pragma once

#include "engine/assets/Asset.h"
#include "game/menus/rewards/RewardContainer.h"

namespace Game {

/// What the badge chests of one tab hold.
class MissionRewardHolder final : public Engine::Asset {
public:
    std::vector<RewardContainer> MissionChests;
};

/// The state of one badge chest of one tab.
struct MissionRewardChestData {
    static constexpr std::string_view DAILY_KEY_PATTERN = "daily_chest_{0}";
    static constexpr std::string_view WEEKLY_KEY_PATTERN = "weekly_chest_{0}";
    static constexpr int BADGES_PER_CHEST = 20;

    float Seed = 0.0f;
    std::string SaveKey;
    int Index = 0;
    bool IsClaimed = false;

    int TargetBadge() const { return BADGES_PER_CHEST * (Index + 1); }
    void Load();
    void Save() const;
};

} // namespace Game
