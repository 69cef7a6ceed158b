#pragma once

#include "game/progression/equipment/EquipmentTypes.h"

namespace Game {

enum class OrderTypes { Rarity, Level, Type };
ENGINE_ENUM_NAMES(OrderTypes, Rarity, Level, Type)

/// The orders in which the screens list items. Each also rearranges the list it is given, and forging everything at
/// once relies on that.
namespace InventoryOrderHelper {

/// Rarity, type and subtype descending, then level ascending. Leaves `list` by subtype, then level descending.
EquipmentList OrderByRarity(EquipmentList& list);
/// Type ascending, then rarity, level and subtype descending. Leaves `list` by level, then subtype.
EquipmentList OrderByType(EquipmentList& list);
/// Level and rarity descending, then type and subtype ascending. Leaves `list` by subtype.
EquipmentList OrderByLevel(EquipmentList& list);
/// Items selected for the forge, then those with enough twins to merge, then the rest; none of the last rarity.
/// Leaves `list` as OrderByRarity does.
EquipmentList OrderByForgable(EquipmentList& list);

EquipmentList GetSameTypeList(const EquipmentList& list, const EquipmentInstance& targetItem);

} // namespace InventoryOrderHelper

} // namespace Game
