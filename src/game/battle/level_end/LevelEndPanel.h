#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"

namespace Engine {
class TextBlock;
}

namespace Game {

/// Lists what the battle paid: its XP, then its coins, each item, and the tokens by kind.
class LevelEndPanel final : public Engine::Component {
public:
    Engine::Ref<Engine::TextBlock> XpAmountText;
    Engine::Prefab EquipmentRewardView; ///< Its root holds a RewardPanelEquipmentVisualController.
    Engine::Prefab TokenRewardView;     ///< An item view of an UpgradeTokenVisual.
    Engine::Prefab CoinRewardView;      ///< An item view of a CoinVisual.
    Engine::Ref<Engine::Transform> RewardContainer;

    /// Call it once: earlier views stay. The XP is listed as it will be paid, with `xpMultiplier`.
    void SpawnRewardViews(float xpMultiplier);

private:
    void SpawnCoinView();
    void SpawnEquipmentViews();
    void SpawnTokenViews();
};

} // namespace Game
