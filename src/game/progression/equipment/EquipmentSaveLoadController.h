#pragma once

#include "engine/save/SavedState.h"
#include "game/progression/equipment/EquipmentSaveData.h"

namespace Game {

class EquipmentLibrary;
class EquipmentRarityLevelLibrary;
class PlayerEquipmentInventory;

/// Mirrors the player's items in saved records, in the order they were gained, and saves them at the end of every frame
/// that changes one. A record that gives no item is kept and saved again.
class EquipmentSaveLoadController {
public:
    static constexpr std::string_view INVENTORY_SAVE_KEY = "player_equipment_inventory";

    EquipmentSaveLoadController(Game::EquipmentLibrary* equipmentLibrary, EquipmentRarityLevelLibrary* rarityLibrary);

    Game::EquipmentLibrary* EquipmentLibrary;
    EquipmentRarityLevelLibrary* RarityLibrary;

    static PlayerEquipmentInventory& PlayerInventory();

    void AddItem(const EquipmentInstance& item);
    void RemoveItem(const EquipmentInstance& item);
    /// Takes over the item's level and equipped flag.
    void UpdateData(const EquipmentInstance& item);
    /// Null when there is none. Valid until a record is added or removed.
    EquipmentSaveData* GetEquipmentSaveDataByInstanceID(const Engine::Guid& instanceId);
    Engine::Guid GetNewInstanceID() const;

    void SaveInventory() const;
    /// Reads the records and adds their items to the inventory.
    void LoadInventory();

private:
    void SpawnLoadedEquipments();

    std::vector<EquipmentSaveData> _saveData;
    Engine::SavedState _unsaved{[this] { SaveInventory(); }};
};

} // namespace Game
