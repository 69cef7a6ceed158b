#pragma once

#include "game/progression/visuals/EquipmentVisualControllers.h"

namespace Torvelin {
class SfxPlayer;
}

namespace Game {

/// Shows what salvaging an item gives back, and salvages it.
class DismantlePanel final : public Engine::Component {
public:
    Engine::Ref<SalvageEquipmentVisualController> BaseItemView;
    Engine::Ref<SalvageEquipmentVisualController> RewardItemView;
    Engine::Ref<Engine::ItemView> TokenItemView; ///< Holds an UpgradeTokenVisual.
    Engine::Ref<Engine::ItemView> CoinItemView;  ///< Holds a CoinVisual.
    Engine::Ref<Torvelin::SfxPlayer> OnSalvageSfxPlayer;

    void Bind(std::shared_ptr<EquipmentInstance> instance);
    /// Leaves the panel open.
    void Dismantle();

private:
    void Disabled() override;

    std::shared_ptr<EquipmentInstance> _data;
};

} // namespace Game
