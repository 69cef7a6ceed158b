#pragma once

#include "engine/core/Signal.h"
#include "game/menus/rewards/RewardViewSpawner.h"

namespace Engine {
class TextBlock;
}

namespace Torvelin {
class GameEvent;
}

namespace Game {

class MissionRewardController;
struct MissionRewardChestData;

/// One chest on the badge bar. It stands for the daily or the weekly chest of its place, whichever tab is open.
class MissionRewardChest final : public RewardViewSpawner {
public:
    static constexpr float REWARD_ITEM_SIZE = 70.0f;

    Engine::Signal<> OnClaimed;
    int TargetBadge = 0;
    Engine::Ref<MissionRewardController> RewardController;
    Engine::Ref<Engine::SceneObject> ClaimButton;
    Engine::Ref<Engine::SceneObject> ReadyForClaimFx;
    Engine::Ref<Engine::SceneObject> InfoButton;
    Engine::Ref<Engine::SceneObject> InfoPanel;
    Engine::Ref<Engine::SceneObject> ChestIcon;
    Engine::Ref<Engine::SceneObject> ClaimedChestIcon;
    Engine::Ref<Engine::TextBlock> BadgeTextBlock;
    Torvelin::GameEvent* ResultPanelOpen = nullptr;

    void SetReward(const RewardContainer& container, std::shared_ptr<MissionRewardChestData> data);
    void UpdateUI();
    void UpdateRewards();
    /// Only the first time.
    void Claim();

private:
    MissionRewardChestData& Data() const;

    RewardList _lootRewards;
    RewardContainer _rewardContainer;
    std::shared_ptr<MissionRewardChestData> _data;
};

} // namespace Game
