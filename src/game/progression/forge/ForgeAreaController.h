#pragma once

#include "game/progression/equipment/EquipmentTypes.h"
#include "game/progression/visuals/EquipmentVisualControllers.h"
#include "torvelin/services/Singletons.h"

namespace Torvelin {
class GameEvent;
}

namespace Game {

class EquipmentInstanceListRef;
class ForgeInfoHolder;
class ForgeInventoryPanel;

/// One of the places for the items to merge. Its view is among its children.
class ForgeSlot final : public Engine::Component {
public:
    bool IsEmpty() const { return _content == nullptr; }
    const std::shared_ptr<EquipmentInstance>& GetContent() const { return _content; }
    void SetContent(std::shared_ptr<EquipmentInstance> content);
    void ClearContent();

private:
    void Created() override;

    std::shared_ptr<EquipmentInstance> _content;
    Engine::Ref<ForgeSlotEquipmentVisualController> _visualController;
};

/// Merges three equal items into one of the next rarity, at the level of the highest; the others' levels are refunded.
class ForgeAreaController final : public Torvelin::TorvelinSingleton<ForgeAreaController> {
public:
    Engine::Ref<ForgeSlotEquipmentVisualController> TargetItemView;
    Engine::Ref<Torvelin::TorvelinButton> ForgeButton;
    Engine::Ref<Torvelin::TorvelinButton> ForgeAllButton;
    Torvelin::GameEvent* ScrollBarResetEvent = nullptr; ///< Whenever the area is cleared.
    Torvelin::GameEvent* ForgeResulted = nullptr;       ///< After either button.
    Torvelin::GameEvent* ForgeClickedEvent = nullptr;
    Torvelin::GameEvent* ForgeAllClickedEvent = nullptr;
    EquipmentInstanceListRef* ForgeResults = nullptr; ///< What the last click made.
    Engine::Ref<ForgeInfoHolder> InfoHolder;
    Engine::Ref<ForgeInventoryPanel> InventoryPanel;
    std::vector<Engine::Ref<ForgeSlot>> Slots;          ///< Exactly three, filled in this order.
    Torvelin::GameEvent* OnAnyEquipmentForge = nullptr; ///< Once for each merge.

    /// In the inventory's present order.
    static EquipmentList GetAllMergableItems();

    bool HasItemInPool() const { return !PlacedItems().empty(); }
    bool CanAddThis(const EquipmentInstance& item) const;
    /// Ask CanAddThis first.
    void AddToForgeSlot(std::shared_ptr<EquipmentInstance> item);
    void RemoveFromForgeSlot(const EquipmentInstance& item);
    void ClearForgeArea();

    /// Leaves the used-up items in the slots until ClearForgeArea, and does nothing more with them.
    void ForgeClicked();
    /// Merges until nothing can be merged, what it has made included.
    void ForgeAllClicked();

private:
    void Enabled() override { UpdateForgeAllButton(); }
    void Started() override;

    EquipmentList PlacedItems() const;
    bool IsReady() const;
    /// Whether the item became the source of the target.
    bool OfferAsTarget(const EquipmentInstance& item);
    void SetTargetView();
    void Forge();
    void ForgeAll();
    void AnnounceResults(Torvelin::GameEvent* clickedEvent);
    void UpdateForgeButton();
    void UpdateForgeAllButton();

    std::shared_ptr<EquipmentInstance> _targetItem;
};

} // namespace Game
