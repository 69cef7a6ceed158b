#pragma once

#include "engine/assets/Asset.h"
#include "torvelin/upgrades/IncrementalValue.h"

#include <string>
#include <vector>

namespace Engine {
class Sprite;
}

namespace Game {

class ItemSo;
class WeaponEvolutionLibrary;

/// A stat that starts every battle at level 1 and is raised by collecting one resource.
class BattleStatSo final : public Engine::Asset {
public:
    std::string Name;                             ///< What the player reads.
    Torvelin::IncrementalValue RequiredResources; ///< The cost of leaving each level.
    ItemSo* ItemToCollect = nullptr;
    int MaxLevel = 1;
    bool UseIconList = false;           ///< Otherwise the icons are those of the current weapon's evolutions.
    std::vector<Engine::Sprite*> Icons; ///< Level 1 first.
    WeaponEvolutionLibrary* EvolutionLibrary = nullptr;

    /// Truncated.
    int GetAmountToLevelUp(int level) const;
    /// `index` is the level less one; any outside the list gives the last icon.
    Engine::Sprite* GetCurrentIcon(int index) const;
};

} // namespace Game
