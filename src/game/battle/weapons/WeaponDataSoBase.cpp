/*
 * Reads a weapon's subtype from its equipment definition, which must be set.
 */
#include "game/battle/weapons/WeaponDataSoBase.h"

#include "game/progression/equipment/EquipmentDataSo.h"

namespace Game {

int WeaponDataSoBase::SubtypeID() const { return Engine::Require(EquipmentData, "EquipmentData").SubtypeID; }

} // namespace Game
