#pragma once

#include "game/progression/visuals/EquipmentVisualCore.h"

namespace Torvelin {
class TorvelinButton;
}

namespace Game {

/// An item in the forge's grid.
class ForgeEquipmentVisual final : public EquipmentVisualCore {
public:
    Engine::Ref<Engine::TextBlock> LevelText;
    Engine::Ref<Engine::SceneObject> IsEquippedIcon;
    Engine::Ref<Engine::SceneObject> CanMergeIcon;
    Engine::Ref<Engine::SceneObject> IsSelectedIcon;
    Engine::Ref<Engine::SceneObject> CategoryImageParent;
    Engine::Ref<Torvelin::TorvelinButton> Button;     ///< Takes clicks only while the forge would take the item.
    Engine::Ref<Engine::SceneObject> CannotJoinCover; ///< Optional: dims an item that the forge would not take.

    /// Marks the item as placed in the forge.
    void Select();

private:
    void UpdateUIDetails() override;
};

/// An item that the forge made.
class ForgeResultEquipmentVisual final : public EquipmentVisualCore {
public:
    Engine::Ref<Engine::TextBlock> LevelText;

private:
    void UpdateUIDetails() override;
};

/// An item in a forge slot, or the forge's target.
class ForgeSlotEquipmentVisual final : public EquipmentVisualCore {
public:
    Engine::Ref<Engine::TextBlock> LevelText;
    Engine::Ref<Engine::SceneObject> IsEquippedIcon;

    /// Marks the item as taken out of the forge, and forgets it.
    void Deselect();

private:
    void UpdateUIDetails() override;
};

/// The item at the head of the info panel.
class InfoPanelEquipmentVisual final : public EquipmentVisualCore {
private:
    void UpdateUIDetails() override {}
};

/// An item in the inventory's grid; it also follows what is equipped.
class InventoryEquipmentVisual final : public EquipmentVisualCore {
public:
    Engine::Ref<Engine::TextBlock> LevelText;
    Engine::Ref<Engine::SceneObject> CanEquipIcon;
    Engine::Ref<Engine::SceneObject> IsEquippedIcon;

    void Bind(std::shared_ptr<EquipmentInstance> equipment) override;
    void Unbind() override;

private:
    void UpdateUIDetails() override;
};

/// An item in a list of rewards.
class RewardPanelEquipmentVisual final : public EquipmentVisualCore {
private:
    void UpdateUIDetails() override {}
};

/// An item on the dismantle panel.
class SalvageEquipmentVisual final : public EquipmentVisualCore {
public:
    Engine::Ref<Engine::TextBlock> LevelText;

private:
    void UpdateUIDetails() override;
};

/// An equipped item in its slot.
class SlotEquipmentVisual final : public EquipmentVisualCore {
public:
    Engine::Ref<Engine::TextBlock> LevelText;
    Engine::Ref<Engine::SceneObject> CanUpgradableUI;

private:
    void UpdateUIDetails() override;
};

} // namespace Game
