#pragma once

#include "game/menus/rewards/RewardViewSpawner.h"

namespace Engine {
class TextBlock;
}

namespace Torvelin {
class GameEvent;
}

namespace Game {

class ChapterRewardController;
class ChapterRewardData;
class ChapterSo;

/// A milestone's chest on the win bar: waiting, claimable or claimed.
class ChapterRewardChest final : public RewardViewSpawner {
public:
    static constexpr float REWARD_ITEM_SIZE = 70.0f;

    Engine::Ref<Engine::SceneObject> ClaimButton;
    Engine::Ref<Engine::SceneObject> ReadyForClaimFx;
    Engine::Ref<Engine::SceneObject> InfoButton;
    Engine::Ref<Engine::SceneObject> InfoPanel;
    Engine::Ref<Engine::SceneObject> ChestIcon;
    Engine::Ref<Engine::SceneObject> ClaimedChestIcon;
    Engine::Ref<Engine::TextBlock> WinTargetTextBlock;
    Torvelin::GameEvent* ResultPanelOpen = nullptr;

    void SetReward(ChapterSo& chapterData, int rewardIndex, ChapterRewardController& rewardController);
    /// Queues the rewards for the results panel. Does nothing unless the chest is claimable.
    void ClaimReward();

private:
    bool IsClaimable() const;
    void UpdateRewards();
    void UpdateUI();

    std::vector<ShownReward> _lootRewards;
    ChapterRewardData* _rewardData = nullptr;
    Engine::Ref<ChapterRewardController> _rewardController;
};

} // namespace Game
