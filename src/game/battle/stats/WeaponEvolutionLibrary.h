#pragma once

#include "engine/assets/Asset.h"

#include <vector>

namespace Torvelin {
class IntRef;
}

namespace Game {

class WeaponDataSoBase;

/// The forms that one weapon takes as the damage stat rises.
struct WeaponEvolutionData {
    int SubTypeID = 0;                      ///< Of the weapon's equipment definition.
    std::vector<WeaponDataSoBase*> Weapons; ///< Level 1 first.
};

/// The evolutions of every weapon.
class WeaponEvolutionLibrary final : public Engine::Asset {
public:
    std::vector<WeaponEvolutionData> Evolutions;
    Torvelin::IntRef* CurrentWeaponSubtypeId = nullptr; ///< The weapon whose icons the HUD shows.

    // Null for a subtype without an entry.
    const WeaponEvolutionData* GetEvolutionData(int subTypeId) const;
    const WeaponEvolutionData* GetCurrentEvolutionData() const;
};

} // namespace Game
