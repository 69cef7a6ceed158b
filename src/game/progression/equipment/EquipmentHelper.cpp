/*
 * Draws rarities and identities for new items; an identity is unique only against the records
 * passed in, so the caller must pass all those it may not clash with.
 */
#include "game/progression/equipment/EquipmentHelper.h"

#include "engine/core/Random.h"
#include "game/progression/equipment/EquipmentSaveData.h"

#include <algorithm>

using namespace Engine;

namespace Game::EquipmentHelper {

EquipmentRarity GetRandomRarity() { return Random::Pick(EnumValues<EquipmentRarity>()); }

Guid GetNewGuid(const std::vector<EquipmentSaveData>& saveData)
{
    Guid guid = Guid::NewRandom();
    // A clash is very unlikely, so the loop normally never runs.
    while (GuidExists(guid, saveData)) {
        guid = Guid::NewRandom();
    }
    return guid;
}

bool GuidExists(const Guid& guid, const std::vector<EquipmentSaveData>& saveData)
{
    return std::ranges::find(saveData, guid, &EquipmentSaveData::InstanceID) != saveData.end();
}

} // namespace Game::EquipmentHelper
