#pragma once

#include "game/progression/equipment/EquipmentInstance.h"
#include "game/progression/equipment/EquipmentSaveLoadController.h"
#include "torvelin/services/Singletons.h"

namespace Torvelin {
class BoolRef;
class GameEvent;
} // namespace Torvelin

namespace Game {

/// Owns the player's items and keeps their derived flags and the badges current. It loads when it starts, and saves on
/// focus loss and on quitting.
class PlayerEquipmentInventory final : public Torvelin::TorvelinSingletonPersistent<PlayerEquipmentInventory> {
public:
    /// After every change of the contents or of what is equipped, whether or not the equipped items differ.
    Engine::Signal<> OnEquippedItemsChanged;
    bool HaveMergableItems = false;
    Torvelin::GameEvent* OnAnyEquipmentLevelUp = nullptr;
    EquipmentList Inventory; ///< The screens rearrange it; add and remove only through the operations below.
    Game::EquipmentLibrary* EquipmentLibrary = nullptr;
    EquipmentRarityLevelLibrary* RarityLibrary = nullptr;
    Torvelin::BoolRef* IsHaveUpgradableEquipment = nullptr; ///< An equipped item can be levelled now.
    Torvelin::BoolRef* IsHaveEquippableEquipment = nullptr; ///< An item would fill an empty slot.
    Torvelin::BoolRef* IsHaveMergableEquipment = nullptr;

    /// Throws a MissingObjectError until the component has started, as does whatever makes or adds an item.
    EquipmentSaveLoadController& SaveLoadController();
    /// A new item that is not added.
    std::shared_ptr<EquipmentInstance> GetEquipmentInstance(EquipmentDataSo* data, int level, EquipmentRarity rarity,
                                                            bool isEquipped);

    /// Refuses an identity that is already owned.
    void AddItem(std::shared_ptr<EquipmentInstance> item);
    /// For an item whose saved record exists.
    void AddItemSilent(std::shared_ptr<EquipmentInstance> item);
    /// The same for many: the flags, the badges and the listeners are brought up to date once, after the last.
    void AddItemsSilent(const EquipmentList& items);
    void AddItem(EquipmentDataSo* data, int level, EquipmentRarity rarity, bool isEquipped);
    void AddRandomItem(int count, bool randomRarity);
    void RemoveItem(std::shared_ptr<EquipmentInstance> item);

    // Both also refresh the badges.
    std::shared_ptr<EquipmentInstance> GetEquippedEquipment(EquipmentType type);
    EquipmentList GetAllEquippedEquipment();

    void UpdateMergeData();
    void UpdateEquippedItems();
    /// Refreshes the equip and upgrade badges.
    void UpdateRefs();
    /// Does nothing before the saved items are loaded.
    void Save();

private:
    void Enabled() override;
    void Started() override;
    void Disabled() override;
    void FocusChanged(bool hasFocus) override;
    void Quitting() override;

    void ListenToCoins();
    bool Admit(const std::shared_ptr<EquipmentInstance>& item);
    void RefuseDuplicate(const EquipmentInstance& item);
    void ContentsChanged();
    void UpdateCanEquipStates();
    void WriteBadges(bool hasEquippable, bool hasUpgradable);
    bool HasUpgradableItem() const;
    std::shared_ptr<EquipmentInstance> FindEquipped(EquipmentType type) const;
    bool Owns(const EquipmentInstance& item) const;

    std::optional<EquipmentSaveLoadController> _saveLoadController;
    EquipmentList _equippedEquipments;
    bool _isInitialized = false;
};

} // namespace Game
