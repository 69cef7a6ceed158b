#pragma once

#include "engine/assets/Asset.h"
#include "game/progression/equipment/EquipmentTypes.h"

namespace Game {

class EquipmentDataSo;

/// A set of item definitions. The random picks throw std::out_of_range when it has none of the type.
class EquipmentLibrary final : public Engine::Asset {
public:
    std::vector<EquipmentDataSo*> AllEquipment;

    // The first match, or null.
    EquipmentDataSo* GetEquipmentByUid(int uid) const;
    EquipmentDataSo* GetEquipmentByType(EquipmentType type) const;

    EquipmentDataSo* GetRandomEquipmentByType(EquipmentType type) const;
    /// Repeatable: seeds in 0..1 spread evenly over the type's definitions, and 1 wraps round to the first.
    EquipmentDataSo* GetRandomEquipmentByType(EquipmentType type, float seed) const;
};

/// The definitions of one type, in order.
std::vector<EquipmentDataSo*> DefinitionsOfType(const std::vector<EquipmentDataSo*>& definitions, EquipmentType type);

/// The level cap of one rarity.
struct RarityLevelData {
    Game::EquipmentRarity EquipmentRarity = Game::EquipmentRarity::Common;
    int MaxLevel = 0;
};

/// How far items of each rarity can be levelled.
class EquipmentRarityLevelLibrary final : public Engine::Asset {
public:
    std::vector<RarityLevelData> RarityLevelDataList;

    /// 0 for a rarity without an entry.
    int GetMaxLevel(EquipmentRarity rarity) const;
    /// The first rarity whose cap lies above `level`, else the last rarity.
    EquipmentRarity GetRarity(int level) const;
    /// For authoring: one entry for each rarity, capped at 1.
    void ResetRarityLevelData();
};

} // namespace Game
