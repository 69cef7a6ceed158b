/*
 * Keeps a list of saved records beside the inventory, joined to the items by InstanceID. Adding,
 * removing or updating an item changes its record and marks the list as changed, and SaveInventory
 * writes the list out whole. Loading goes the other way: LoadInventory fills the records, then
 * SpawnLoadedEquipments makes items from them and hands them to the inventory in one silent batch,
 * so that no second records are made.
 */
#include "game/progression/equipment/EquipmentSaveLoadController.h"

#include "engine/core/Log.h"
#include "engine/save/SaveStore.h"
#include "game/progression/equipment/EquipmentHelper.h"
#include "game/progression/equipment/EquipmentLibraries.h"
#include "game/progression/equipment/PlayerEquipmentInventory.h"

using namespace Engine;

namespace Game {

EquipmentSaveLoadController::EquipmentSaveLoadController(Game::EquipmentLibrary* equipmentLibrary,
                                                         EquipmentRarityLevelLibrary* rarityLibrary)
    : EquipmentLibrary(equipmentLibrary), RarityLibrary(rarityLibrary)
{
}

PlayerEquipmentInventory& EquipmentSaveLoadController::PlayerInventory()
{
    return *PlayerEquipmentInventory::Instance();
}

void EquipmentSaveLoadController::AddItem(const EquipmentInstance& item)
{
    _saveData.push_back(EquipmentSaveData::Of(item));
    _unsaved.MarkChanged();
}

void EquipmentSaveLoadController::RemoveItem(const EquipmentInstance& item)
{
    // An item without a record is passed over, and nothing is marked for saving.
    const auto record = std::ranges::find(_saveData, item.InstanceID, &EquipmentSaveData::InstanceID);
    if (record != _saveData.end()) {
        _saveData.erase(record);
        _unsaved.MarkChanged();
    }
}

void EquipmentSaveLoadController::UpdateData(const EquipmentInstance& item)
{
    EquipmentSaveData& record = Require(GetEquipmentSaveDataByInstanceID(item.InstanceID), "saved record of the item");
    // Only these two are copied; type, subtype and rarity stay as they were when the record was
    // added.
    record.Level = item.Level();
    record.IsEquipped = item.IsEquipped;
    _unsaved.MarkChanged();
}

EquipmentSaveData* EquipmentSaveLoadController::GetEquipmentSaveDataByInstanceID(const Guid& instanceId)
{
    const auto record = std::ranges::find(_saveData, instanceId, &EquipmentSaveData::InstanceID);
    return record == _saveData.end() ? nullptr : &*record;
}

// Works from the records rather than the inventory, so those that gave no item are taken in too.
Guid EquipmentSaveLoadController::GetNewInstanceID() const { return EquipmentHelper::GetNewGuid(_saveData); }

void EquipmentSaveLoadController::SaveInventory() const
{
    Json::List records;
    for (const EquipmentSaveData& record : _saveData) {
        records.push_back(record.ToJson());
    }
    SaveStore::Save(INVENTORY_SAVE_KEY, std::move(records));
}

void EquipmentSaveLoadController::LoadInventory()
{
    _saveData = SaveStore::LoadList(INVENTORY_SAVE_KEY, EquipmentSaveData::FromJson);
    // With no save yet, the inventory is left alone and its listeners are not called.
    if (SaveStore::Exists(INVENTORY_SAVE_KEY)) {
        SpawnLoadedEquipments();
    }
}

void EquipmentSaveLoadController::SpawnLoadedEquipments()
{
    EquipmentList items;
    for (const EquipmentSaveData& record : _saveData) {
        EquipmentDataSo* data = Require(EquipmentLibrary, "equipment library").GetEquipmentByUid(record.Subtype);
        // Any saved number can be cast, even one without an enumerator, such as 1050; the EnumName
        // test below catches it.
        const auto rarity = static_cast<EquipmentRarity>(record.Rarity);
        if (data == nullptr || EnumName(rarity).empty()) {
            Log::Warning(Format("Saved item {} is left out: unknown subtype {} or rarity {}",
                                record.InstanceID.ToString(), record.Subtype, record.Rarity));
            continue;
        }
        // The saved InstanceID is passed on so that later updates and removals find this record.
        items.push_back(std::make_shared<EquipmentInstance>(data, record.Level, rarity, record.IsEquipped,
                                                            RarityLibrary, record.InstanceID));
    }
    // One by one, each item would have the whole list looked through again: a large inventory would never load.
    PlayerInventory().AddItemsSilent(items);
}

} // namespace Game
