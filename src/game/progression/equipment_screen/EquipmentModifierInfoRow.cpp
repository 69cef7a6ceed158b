/*
 * Fills one perk row from the perk and the item's rarity, and blanks it again when the list lets
 * go of it.
 */
#include "game/progression/equipment_screen/EquipmentModifierInfoRow.h"

#include "engine/ui/TextBlock.h"
#include "engine/ui/UiBlock2D.h"
#include "game/progression/equipment/EquipmentDataSo.h"
#include "game/progression/perks/Perk.h"

using namespace Engine;

namespace Game {

void EquipmentModifierInfoRow::Bind(const EquipmentPerkData& perk, EquipmentRarity currentRarity, Color color)
{
    const bool isUnlocked = perk.IsUnlocked(currentRarity);
    ModifierDescriptionText->SetText(Require(perk.PerkData, "perk").Description);
    ModifierDescriptionText->Color = isUnlocked ? Color::White() : InactiveTextColor;
    LockedIcon->SetActive(!isUnlocked);
    UnlockedIcon->SetActive(isUnlocked);
    // Both blocks are tinted whatever the state, since just one of the two icons is shown.
    LockColorBlock->Color = color;
    UnlockColorBlock->Color = color;
}

void EquipmentModifierInfoRow::Unbind()
{
    // Hiding both icons leaves no lock state behind from the perk shown before.
    ModifierDescriptionText->SetText("");
    LockedIcon->SetActive(false);
    UnlockedIcon->SetActive(false);
}

} // namespace Game
