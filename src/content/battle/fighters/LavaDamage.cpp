/*
 * Puts a lava damage dealer on the fighter's root and ties it to the battle's lava radius and the
 * fighter's own health.
 */
#include "content/battle/fighters/LavaDamage.h"

#include "content/battle/BattleShared.h"
#include "content/battle/fighters/FighterBody.h"
#include "content/battle/fighters/Fighters.h"
#include "content/wiring/Wiring.h"
#include "game/battle/actors/ActorHealth.h"
#include "game/battle/lava/LavaDamageDealer.h"

using namespace Engine;
using namespace Game;

namespace Content {

void AddLavaDamage(const FighterBody& body)
{
    auto& lava = body.Root.Add<LavaDamageDealer>();
    lava.CurrentLavaRadius = BattleValues().LavaRadius;
    // A time rather than an amount: at 4 seconds, each second in the lava costs a quarter of the
    // Health stat.
    lava.KillTime = Fighters().LavaKillTime;
    lava.HealthController = body.Health;
    // The winner can no longer step out of it.
    OnEvent(body.Root, BattleEvents().Won).Connect(lava, [&lava] { lava.SetEnabled(false); });
}

} // namespace Content
