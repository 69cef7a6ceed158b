/*
 * Shows at most one ring: isThreatening picks which, and counts only while isTargeted holds.
 */
#include "game/battle/actors/TargetedIndicator.h"

namespace Game {

void TargetedIndicator::SetTargeted(bool isTargeted, bool isThreatening)
{
    PassiveIndicator->SetActive(isTargeted && !isThreatening);
    ActiveIndicator->SetActive(isTargeted && isThreatening);
}

} // namespace Game
