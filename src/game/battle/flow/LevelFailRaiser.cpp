/*
 * Raises LevelFailEvent at the player's death, at most once, and not after SetLevelCompleted.
 */
#include "game/battle/flow/LevelFailRaiser.h"

#include "game/battle/actors/ActorHealth.h"
#include "torvelin/events/GameEvent.h"

namespace Game {

void LevelFailRaiser::Created() { PlayerHealth->OnDeath.Connect(*this, &LevelFailRaiser::RaiseLevelFail); }

void LevelFailRaiser::RaiseLevelFail()
{
    if (_isLevelCompleted || _isLevelFailed) {
        return;
    }
    // Set before the raise, so a listener that leads back here cannot raise the event twice.
    _isLevelFailed = true;
    Engine::Require(LevelFailEvent, "LevelFailEvent").Raise(this);
}

} // namespace Game
