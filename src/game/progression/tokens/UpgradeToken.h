#pragma once

#include "engine/assets/Asset.h"
#include "game/progression/equipment/EquipmentTypes.h"

namespace Engine {
class Sprite;
}

namespace Game {

/// One kind of the tokens that levelling an item costs.
class UpgradeToken final : public Engine::Asset {
public:
    std::string Name; ///< What the player reads.
    EquipmentType UsedFor = EquipmentType::Weapon;
    Engine::Sprite* Icon = nullptr;
    int TypeID = 1000; ///< Names the save key, so it differs between kinds and never changes.
};

/// Every token kind.
class UpgradeTokenLibrary final : public Engine::Asset {
public:
    std::vector<UpgradeToken*> UpgradeTokens;

    /// The first kind used for that type, or null.
    UpgradeToken* GetUpgradeToken(EquipmentType type) const;
    UpgradeToken* GetRandomToken() const;
};

} // namespace Game
