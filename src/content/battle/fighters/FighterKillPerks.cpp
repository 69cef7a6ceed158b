/*
 * Adds two perk components to the fighter's root and fills them from the progression settings.
 */
#include "content/battle/fighters/FighterKillPerks.h"

#include "content/battle/fighters/FighterBody.h"
#include "content/progression/Progression.h"
#include "game/battle/perks/KillPerks.h"
#include "game/progression/stats/PlayerStatController.h"

using namespace Engine;
using namespace Game;

namespace Content {

void AddKillPerks(const FighterBody& body)
{
    body.Root.Add<HealShotController>().HealPercentage = Progression().KillHealShare;
    auto& speed = body.Root.Add<StackableSpeedPerkController>();
    speed.SpeedPerk = Progression().KillSpeedPerk;
    // Works for a fighter whose stats are a PlayerStatController, as those BuildPlayer passes are.
    speed.StatController = Ref(body.Stats).As<PlayerStatController>();
}

} // namespace Content
