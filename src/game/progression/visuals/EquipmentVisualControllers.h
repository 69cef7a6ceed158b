#pragma once

#include "engine/core/Signal.h"
#include "engine/core/Static.h"
#include "game/progression/visuals/EquipmentVisuals.h"

namespace Game {

/// How an item view asks for the info panel.
inline Engine::Static<Engine::Signal<std::shared_ptr<EquipmentInstance>>> OpenEquipmentInfoPanel;

/// Gives scene code and buttons the visuals of kind `T` that the ItemView on its object holds.
template <class T>
class EquipmentVisualController : public Engine::Component {
public:
    Engine::Ref<T> Visuals;

    std::shared_ptr<EquipmentInstance> Equipment() { return GetVisuals().Equipment; }

    /// Also works on an object that was never active.
    T& GetVisuals()
    {
        if (!Visuals) {
            TryGetVisuals();
        }
        return *Visuals;
    }

    void TryGetVisuals()
    {
        const Engine::Ref<Engine::ItemView> view = GetComponent<Engine::ItemView>();
        if (const Engine::Ref<T> found = view ? view->template TryGetVisuals<T>() : nullptr) {
            Visuals = found;
        }
    }

protected:
    void Created() override { TryGetVisuals(); }
};

/// Controls an item in the forge's grid.
class ForgeEquipmentVisualController final : public EquipmentVisualController<ForgeEquipmentVisual> {
public:
    /// Does nothing when the forge is full or holds another kind of item.
    void AddToForgePool();
};

/// Controls an item that the forge made.
class ForgeResultEquipmentVisualController final : public EquipmentVisualController<ForgeResultEquipmentVisual> {};

/// Controls an item in a forge slot.
class ForgeSlotEquipmentVisualController final : public EquipmentVisualController<ForgeSlotEquipmentVisual> {
public:
    void RemoveFromForgePool();
};

/// Controls the item on the info panel.
class InfoPanelEquipmentVisualController final : public EquipmentVisualController<InfoPanelEquipmentVisual> {};

/// Controls an item in the inventory's grid.
class InventoryEquipmentVisualController final : public EquipmentVisualController<InventoryEquipmentVisual> {
public:
    void OpenInfoPanel() { OpenEquipmentInfoPanel->Invoke(Equipment()); }
};

/// Controls an item in a list of rewards.
class RewardPanelEquipmentVisualController final : public EquipmentVisualController<RewardPanelEquipmentVisual> {};

/// Controls the item on the dismantle panel.
class SalvageEquipmentVisualController final : public EquipmentVisualController<SalvageEquipmentVisual> {};

/// Controls an equipped item in its slot.
class SlotEquipmentVisualController final : public EquipmentVisualController<SlotEquipmentVisual> {
public:
    void OpenInfoPanel() { OpenEquipmentInfoPanel->Invoke(Equipment()); }
};

} // namespace Game
