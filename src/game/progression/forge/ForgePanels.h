#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"
#include "game/progression/equipment/EquipmentTypes.h"

namespace Engine {
class GridView;
class Scroller;
class TextBlock;
class UiBlock;
} // namespace Engine

namespace Game {

class EquipmentInstanceListRef;

/// The grid that the forge's items are picked from.
class ForgeInventoryPanel final : public Engine::Component {
public:
    static constexpr float GRID_SPACING = 30.0f;

    Engine::Ref<Engine::GridView> EquipmentContainer; ///< Of ForgeEquipmentVisual.

    /// Also sorts the inventory's own list.
    void ShowAllEquipment();
    void ShowEquipmentOfType(EquipmentType type);

private:
    void Created() override;
    void Enabled() override { ShowAllEquipment(); }
};

/// Tells what the next rarity does for an item.
class ForgeInfoHolder final : public Engine::Component {
public:
    Engine::Ref<Engine::TextBlock> ItemName;
    Engine::Ref<Engine::TextBlock> CurrentMaxLevel;
    Engine::Ref<Engine::TextBlock> NextMaxLevel;
    Engine::Ref<Engine::TextBlock> StatName;
    Engine::Ref<Engine::TextBlock> CurrentStatValue;
    Engine::Ref<Engine::TextBlock> NextStatValue;

    void UpdateUI(const EquipmentInstance& item);
};

/// Lists what the forge made last, the rarest at the end, each time it is enabled.
class ForgeResultPanel final : public Engine::Component {
public:
    Engine::Prefab EquipmentViewPrefab; ///< Its root has a ForgeResultEquipmentVisualController.
    Engine::Ref<Engine::Transform> EquipmentContainer;
    EquipmentInstanceListRef* ForgeResults = nullptr;
    Engine::Ref<Engine::Scroller> ScrollerController;

private:
    void Created() override;
    void Enabled() override;

    float _defaultOffset = 0.0f;
    Engine::Ref<Engine::UiBlock> _block;
};

/// Shows an object while the player owns something to merge.
class ForgeNotificationTracker final : public Engine::Component {
public:
    Engine::Ref<Engine::SceneObject> NotificationObject;

private:
    void Update() override;
};

} // namespace Game
