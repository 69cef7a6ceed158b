#pragma once

#include "engine/scene/Component.h"
#include "game/progression/equipment/InventoryOrderHelper.h"

namespace Engine {
class GridView;
class TextBlock;
} // namespace Engine

namespace Game {

/// The grids of the items that are not worn and of the tokens. While it is enabled, every change of the inventory
/// sorts the inventory's own list again.
class EquipmentInventoryPanel final : public Engine::Component {
public:
    Engine::Ref<Engine::GridView> EquipmentContainer; ///< Of InventoryEquipmentVisual.
    float SpacingX = 50.0f;
    Engine::Ref<Engine::GridView> TokenContainer; ///< Of UpgradeTokenVisual.
    Engine::Ref<Engine::SceneObject> TokenSeparator;
    Engine::Ref<Engine::SceneObject> TokenContainerObj;

    void OnInventoryChanged() { OrderBy(_currentOrder); }
    /// Throws std::out_of_range for a value that is no order.
    void OrderBy(OrderTypes order);
    void OrderByRarity() { OrderBy(OrderTypes::Rarity); }
    void OrderByLevel() { OrderBy(OrderTypes::Level); }
    void OrderByType() { OrderBy(OrderTypes::Type); }
    void SetTokenHolder();

private:
    void Created() override;
    void Enabled() override;
    void Started() override { SetTokenHolder(); }
    void Disabled() override;

    OrderTypes _currentOrder = OrderTypes::Rarity;
};

/// The sort button. It steps once as it starts, so the screen opens sorted by level.
class EquipmentOrderController final : public Engine::Component {
public:
    Engine::Ref<Engine::TextBlock> OrderByButtonText;
    Engine::Ref<Game::EquipmentInventoryPanel> EquipmentInventoryPanel;

    void ChangeOrder();

private:
    void Started() override { ChangeOrder(); }

    OrderTypes _currentOrder = OrderTypes::Rarity;
};

} // namespace Game
