/*
 * Sizes RangeBlock to the current weapon's reach, once at start and again whenever OnWeaponChanged
 * fires while the component is enabled. Without a weapon the last size stays.
 */
#include "game/battle/detection/RangeIndicator.h"

#include "engine/ui/UiBlock.h"
#include "game/battle/weapons/WeaponDataSoBase.h"
#include "game/battle/weapons/WeaponSpawner.h"

namespace Game {

void RangeIndicator::Enabled() { Spawner->OnWeaponChanged.Connect(*this, &RangeIndicator::UpdateRange); }

void RangeIndicator::Started() { UpdateRange(); }

void RangeIndicator::Disabled() { Spawner->OnWeaponChanged.Disconnect(*this); }

void RangeIndicator::UpdateRange()
{
    if (const WeaponDataSoBase* weapon = Spawner->CurrentWeapon) {
        // AttackRadius reaches to both sides of the centre, so a radius of 3 gives a block 6 wide.
        const float width = 2.0f * weapon->AttackRadius;
        RangeBlock->SetSize(width, width);
    }
}

} // namespace Game
