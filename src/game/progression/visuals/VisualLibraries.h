#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Color.h"
#include "game/progression/equipment/EquipmentTypes.h"

namespace Engine {
class Sprite;
}

namespace Game {

/// The look of one rarity.
struct RarityColorData {
    Game::EquipmentRarity EquipmentRarity = Game::EquipmentRarity::Common;
    Engine::Sprite* ItemBg = nullptr; ///< The frame behind an item.
    Engine::Color MainColor;          ///< Rarity texts and perk rows.
    Engine::Color CategoryIconColor;  ///< The tinted parts of an item view.
};

/// The looks of the rarities.
class RarityColorLibrary final : public Engine::Asset {
public:
    std::vector<RarityColorData> RarityColors;
    float GradientShade = 1.0f;

    /// The first entry stands in for a rarity without its own.
    const RarityColorData& GetColorData(EquipmentRarity rarity) const;
};

/// The pictures of one equipment type.
struct EquipmentIconData {
    EquipmentType Type = EquipmentType::Weapon;
    Engine::Sprite* BigIcon = nullptr;
    Engine::Sprite* SmallIcon = nullptr;
};

/// The pictures of the equipment types.
class EquipmentCategoryIconLibrary final : public Engine::Asset {
public:
    std::vector<EquipmentIconData> CategoryIconDataSet;

    /// Null for a type without an entry.
    Engine::Sprite* GetCategoryIconByType(EquipmentType type, bool smallIcon) const;
};

} // namespace Game
