#pragma once

#include "engine/scene/Component.h"
#include "game/menus/rewards/RewardContainer.h"

namespace Game {

/// A reward and the view that was made for it.
struct ShownReward {
    std::shared_ptr<LootRewardCore> Reward;
    Engine::Ref<Engine::Transform> View;
};

/// The base of every card and chest that shows what a recipe gives.
class RewardViewSpawner : public Engine::Component {
public:
    Engine::Ref<Engine::Transform> RewardHolderTransform;
    Engine::Prefab EquipmentVisual; ///< Its root holds a RewardPanelEquipmentVisualController.
    // The roots of these hold an ItemView with the visuals of the same name.
    Engine::Prefab CoinVisual;
    Engine::Prefab GemVisual;
    Engine::Prefab KeyVisual;

protected:
    /// One view under the holder for each reward that is worth anything: coins, item, gems, keys.
    std::vector<ShownReward> SpawnRewardViews(const GeneratedRewards& rewards) const;
    /// Destroys every child of the holder.
    void DestroyRewardViews() const;
};

} // namespace Game
