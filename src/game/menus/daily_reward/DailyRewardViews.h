#pragma once

#include "game/menus/rewards/RewardViewSpawner.h"

namespace Engine {
class Camera;
class TextBlock;
} // namespace Engine

namespace Torvelin {
class TorvelinButton;
}

namespace Game {

class DailyRewardSystem;

/// One day's card of the calendar.
class DailyRewardElement final : public RewardViewSpawner {
public:
    Engine::Ref<Engine::TextBlock> DayTextBlock;
    Engine::Ref<Engine::SceneObject> NotReadyBg;
    Engine::Ref<Engine::SceneObject> ReadyBg;
    Engine::Ref<Engine::SceneObject> CollectedBg;
    Engine::Ref<Engine::SceneObject> CollectedOverlay;
    Engine::Ref<Engine::SceneObject> CanCollectIndicator;
    Engine::Ref<Torvelin::TorvelinButton> CollectButton;

    void InitializeData(const RewardContainer& rewards, DailyRewardSystem& system, int index);
    /// The first call also rolls the card's rewards.
    void UpdateUI();
    /// Pays at once; does nothing unless this card is the one that is waiting.
    void Collect();

private:
    void Started() override;

    RewardContainer _rewards;
    Engine::Ref<DailyRewardSystem> _system;
    int _index = 0;
    std::vector<ShownReward> _lootRewards;
    bool _canSpawnRewardVisuals = true;
    Engine::Ref<Engine::Camera> _uiCamera;
};

/// The calendar: its seven cards and the time until the next one.
class DailyRewardUIController final : public Engine::Component {
public:
    Engine::Ref<DailyRewardSystem> RewardSystem;
    std::vector<Engine::Ref<DailyRewardElement>> RewardElements; ///< In day order.
    Engine::Ref<Engine::TextBlock> NextRewardTimeTextBlock;

private:
    void Started() override;
    void Update() override;
};

} // namespace Game
