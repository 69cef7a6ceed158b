#pragma once

#include "engine/core/Color.h"
#include "engine/ui/ItemView.h"
#include "game/progression/equipment/EquipmentTypes.h"

namespace Engine {
class TextBlock;
class UiBlock2D;
} // namespace Engine

namespace Game {

struct EquipmentPerkData;

/// One of an item's perks on the info panel, greyed until the item is rare enough for it.
class EquipmentModifierInfoRow final : public Engine::ItemVisuals {
public:
    Engine::Ref<Engine::SceneObject> LockedIcon;
    Engine::Ref<Engine::SceneObject> UnlockedIcon;
    Engine::Ref<Engine::TextBlock> ModifierDescriptionText;
    Engine::Color InactiveTextColor;
    Engine::Ref<Engine::UiBlock2D> LockColorBlock;
    Engine::Ref<Engine::UiBlock2D> UnlockColorBlock;

    /// `color` is that of the rarity which unlocks the perk.
    void Bind(const EquipmentPerkData& perk, EquipmentRarity currentRarity, Engine::Color color);
    void Unbind();
};

} // namespace Game
