/*
 * Passes the same shared modifier to StatHelper for adding and removing, so activations and
 * deactivations should come in pairs.
 */
#include "game/progression/perks/StatPerks.h"

#include "game/progression/stats/StatHelper.h"

namespace Game {

void StatPerk::ActivateAbility(StatControllerCore& controller) const
{
    StatHelper::AddModifierToStat(controller, Modifier);
}

void StatPerk::DeactivateAbility(StatControllerCore& controller) const
{
    StatHelper::RemoveModifierFromStat(controller, Modifier);
}

} // namespace Game
