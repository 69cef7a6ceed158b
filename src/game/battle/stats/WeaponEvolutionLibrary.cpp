/*
 * Finds the evolutions of a weapon by its subtype, either one passed in or the one held in a
 * shared value.
 */
#include "game/battle/stats/WeaponEvolutionLibrary.h"

#include "torvelin/values/ReferenceValues.h"

#include <algorithm>

namespace Game {

using namespace Engine;

const WeaponEvolutionData* WeaponEvolutionLibrary::GetEvolutionData(int subTypeId) const
{
    const auto found = std::ranges::find(Evolutions, subTypeId, &WeaponEvolutionData::SubTypeID);
    // Points into Evolutions, so changing that list can invalidate it.
    return found == Evolutions.end() ? nullptr : &*found;
}

const WeaponEvolutionData* WeaponEvolutionLibrary::GetCurrentEvolutionData() const
{
    return GetEvolutionData(Require(CurrentWeaponSubtypeId, "CurrentWeaponSubtypeId").Value());
}

} // namespace Game
