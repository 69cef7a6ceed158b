#pragma once

#include "engine/core/Guid.h"
#include "engine/core/Signal.h"
#include "game/progression/equipment/EquipmentDataSo.h"

namespace Game {

class EquipmentRarityLevelLibrary;

/// One item: a definition with a rarity, a level and an identity. Bots and previews have items that nobody owns.
class EquipmentInstance {
public:
    /// `level` is held to 0..the rarity's cap.
    EquipmentInstance(EquipmentDataSo* data, int level, EquipmentRarity rarity, bool isEquipped,
                      EquipmentRarityLevelLibrary* rarityLibrary, Engine::Guid instanceId);

    /// After every write of the level, also of the same one.
    Engine::Signal<> OnLevelChanged;
    Engine::Signal<> OnEquipStateChanged;
    /// After every refresh of `CanEquip`, changed or not.
    Engine::Signal<> OnCanEquipChanged;
    EquipmentDataSo* const Data;
    const Engine::Guid InstanceID;
    bool IsSelectedForForge = false;
    bool IsEquipped; ///< Changed through Equip and Unequip.
    EquipmentRarity Rarity;
    bool CanEquip = false; ///< Nothing of its type is equipped. Kept by the inventory.
    bool CanMerge = false; ///< The player owns enough like it to forge. Kept by the inventory.
    EquipmentRarityLevelLibrary* const RarityLibrary;

    int Level() const { return _level; }
    /// Neither clamped nor saved.
    void SetLevel(int level);

    EquipmentType GetEquipmentType() const { return Data->Type; }
    int GetMaxLevel() const;
    /// Its own when that is the last.
    EquipmentRarity GetNextRarity() const;
    std::shared_ptr<StatModifier> GetItemStat() const { return GetItemStat(Rarity); }
    std::shared_ptr<StatModifier> GetItemStat(EquipmentRarity rarity) const;
    std::vector<Perk*> GetUnlockedPerks() const;
    /// An unowned twin with an identity of its own.
    std::shared_ptr<EquipmentInstance> GetCopy() const;
    /// It is below its cap, and the player can pay for the next level.
    bool CanUpgrade() const;

    // For items in the player's inventory only.

    /// Charges without checking: ask CanUpgrade first.
    void LevelUp();
    /// Buys as many levels as the player can pay for.
    void LevelUpToMax();
    /// Leaves another equipped item of the same type as it is.
    void Equip();
    void Unequip();
    /// Refunds every level bought and goes back to level 1.
    void Salvage();
    void UpdateCanEquipState();

private:
    void BuyLevels(int count, UpgradePrice price);
    void SetEquipped(bool isEquipped);

    int _level;
};

} // namespace Game
