/*
 * Gives item types and rarities fixed numbers and lists their names for the engine's enum helpers,
 * and defines the item list with shared ownership. Rarity numbers rise from Common to Legendary,
 * so sorting by them ranks items.
 */
#pragma once

#include "engine/core/EnumNames.h"

#include <memory>
#include <vector>

namespace Game {

// The numbers of both enums are saved.

enum class EquipmentType {
    Weapon = 1000,
    Armor = 1100,
    Shoes = 1200,
    Bracelet = 1300,
    Gloves = 1400,
    Necklace = 1500,
    Pet = 1600,
};
ENGINE_ENUM_NAMES(EquipmentType, Weapon, Armor, Shoes, Bracelet, Gloves, Necklace, Pet)

enum class EquipmentRarity { Common = 1000, Uncommon = 1100, Rare = 1200, Epic = 1300, Legendary = 1400 };
ENGINE_ENUM_NAMES(EquipmentRarity, Common, Uncommon, Rare, Epic, Legendary)

class EquipmentInstance;

using EquipmentList = std::vector<std::shared_ptr<EquipmentInstance>>;

} // namespace Game
