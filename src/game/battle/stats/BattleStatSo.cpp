#include "game/battle/stats/BattleStatSo.h"

#include "engine/core/Math.h"
#include "game/battle/stats/WeaponEvolutionLibrary.h"
#include "game/battle/weapons/WeaponDataSoBase.h"

namespace Game {

using namespace Engine;

namespace {

/// Null for an empty list.
template <class T>
T* AtOrLast(const std::vector<T*>& list, int index)
{
    if (list.empty()) {
        return nullptr;
    }
    return index >= 0 && index < std::ssize(list) ? list[index] : list.back();
}

} // namespace

int BattleStatSo::GetAmountToLevelUp(int level) const
{
    return TruncateToInt(RequiredResources.GetValueOnLevel(level));
}

Sprite* BattleStatSo::GetCurrentIcon(int index) const
{
    if (UseIconList) {
        return AtOrLast(Icons, index);
    }
    // There is no current weapon in the moments before the player's first one is spawned.
    const WeaponEvolutionData* evolution = Require(EvolutionLibrary, "EvolutionLibrary").GetCurrentEvolutionData();
    const WeaponDataSoBase* weapon = evolution ? AtOrLast(evolution->Weapons, index) : nullptr;
    return weapon ? weapon->WeaponIcon : nullptr;
}

} // namespace Game
