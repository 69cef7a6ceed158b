#pragma once

#include "engine/core/EnumNames.h"
#include "torvelin/currency/CurrencyType.h"

namespace Game {

class Perk;
class SkillTowerLibrary;

enum class SkillTowerType { Minor, Major };
ENGINE_ENUM_NAMES(SkillTowerType, Minor, Major)

/// A row of a tower column.
class SkillTowerData {
public:
    virtual ~SkillTowerData() = default;

protected:
    SkillTowerData() = default;
};

/// A level without a major perk.
class SkillTowerBlankData final : public SkillTowerData {};

/// A perk for sale.
class SkillTowerPerkData final : public SkillTowerData {
public:
    Game::Perk* Perk = nullptr;
    Torvelin::CurrencyType CurrencyType = Torvelin::CurrencyType::Coin;
    int UnlockLevel = 0;

    // Set when the library loads.
    int Cost = 0;
    SkillTowerLibrary* Library = nullptr;
    int Index = 0;
    SkillTowerType Type = SkillTowerType::Minor;
    bool IsMinorPerk = false;

    void Load(int index, SkillTowerType type, SkillTowerLibrary& library);
    bool IsPurchased() const;
    /// The player's level is as high as UnlockLevel.
    bool IsLevelReached() const;
    /// It is next in its column, and the player's level is high enough.
    bool CanUnlock() const;
    /// Marks it bought. Taking the price is the caller's job.
    void Unlock() const;
};

} // namespace Game
