#pragma once

#include "engine/core/Guid.h"
#include "game/progression/equipment/EquipmentTypes.h"

namespace Game {

struct EquipmentSaveData;

/// Rarities and identities for new items.
namespace EquipmentHelper {

constexpr EquipmentRarity GetLastRarity() { return EquipmentRarity::Legendary; }
/// Each is as likely as any other.
EquipmentRarity GetRandomRarity();
/// One that no record has.
Engine::Guid GetNewGuid(const std::vector<EquipmentSaveData>& saveData);
bool GuidExists(const Engine::Guid& guid, const std::vector<EquipmentSaveData>& saveData);

} // namespace EquipmentHelper

} // namespace Game
