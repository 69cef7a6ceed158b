#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Engine {
class AssetLoader;
}
namespace Game {
class WeaponDataSoBase;
class WeaponEvolutionLibrary;
} // namespace Game

namespace Content {

/// The weapons in all their evolutions, which are assets named as their models: "Gun1" to "Kunai5".
struct WeaponAssets {
    Game::WeaponEvolutionLibrary* Evolutions = nullptr; ///< With the shared subtype of the player's weapon.
    std::vector<Game::WeaponDataSoBase*> FirstEvolutions;
    Game::WeaponDataSoBase* Fallback = nullptr; ///< For a fighter without a weapon.
};

const WeaponAssets& Weapons();

/// The model of a weapon or a tool as it is slung on the back.
std::string BackModelName(std::string_view heldModel);

/// Reads assets/data/battle/weapons.json. The equipment definitions and the combat texts come first.
void LoadWeapons(Engine::AssetLoader& loader);

} // namespace Content
