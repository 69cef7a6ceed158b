#pragma once

#include "engine/assets/Asset.h"
#include "game/progression/equipment/EquipmentTypes.h"
#include "game/progression/equipment/EquipmentUpgradeData.h"
#include "game/progression/stats/StatModifier.h"

namespace Engine {
class Sprite;
}

namespace Game {

class Perk;

/// What an item of one rarity adds to its stat.
struct EquipmentBaseStat {
    EquipmentRarity UnlockRarity = EquipmentRarity::Common;
    float BaseValue = 0.0f; ///< At level 1.
    int ValuePerLevel = 0;

    float ValueOnLevel(int level) const;
};

/// A perk that an item has from some rarity on.
struct EquipmentPerkData {
    Perk* PerkData = nullptr;
    EquipmentRarity UnlockEquipmentRarity = EquipmentRarity::Common;

    bool IsUnlocked(EquipmentRarity rarity) const { return rarity >= UnlockEquipmentRarity; }
};

/// The definition of one kind of item: a particular sword, a particular pair of shoes.
class EquipmentDataSo final : public Engine::Asset {
public:
    bool EditUid = false; ///< For authoring tools: whether `SubtypeID` may be changed.
    int SubtypeID = 0;    ///< Unique and permanent: saved items find their definition by it.
    EquipmentType Type = EquipmentType::Weapon;
    std::string Name; ///< What the player reads.
    std::string Description;
    Engine::Sprite* Icon = nullptr;
    Engine::Sprite* PictoIcon = nullptr;
    std::vector<EquipmentBaseStat> BaseStat; ///< One for each rarity.
    Game::StatType StatType = Game::StatType::Damage;
    std::vector<EquipmentPerkData> Abilities;
    EquipmentUpgradeData UpgradeData;

    const std::string& GetName() const { return Name; }
    const std::string& GetDescription() const { return Description; }
    Engine::Sprite* GetIcon() const { return Icon; }
    Engine::Sprite* GetPictoIcon() const { return PictoIcon; }

    /// The entry of exactly that rarity, or null.
    const EquipmentBaseStat* GetBaseStat(EquipmentRarity rarity) const;
    /// A new additive modifier.
    std::shared_ptr<StatModifier> GetBaseStatModifier(EquipmentRarity rarity, int level) const;
};

} // namespace Game
