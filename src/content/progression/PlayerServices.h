#pragma once

#include "engine/core/Signal.h"

namespace Engine {
class SceneObject;
}

namespace Game {
class PlayerStatController;
}

namespace Content {

/// The balances are saved as their scene ends. What they bought has to reach the disk with them, or a crash would keep
/// the price and lose the goods. This fires in that same frame, when the old scene has paid whatever it still owed.
Engine::Signal<>& OnBalancesSaved();
/// Saves the balances, the items and the tokens now, for a payment that cannot be earned again.
void SaveHoldings();

/// The player's XP, tokens, items and paid-reward list, each on a root object of its own. For the first scene only.
void AddProgressionServices();

/// A scene that begins a battle adds a copy, which empties the paid-reward list and goes away. The menu has none.
void AddRewardHolder();

/// The player's stats, which become Progression().PlayerStats. In a battle, set its ActorHealth.
Game::PlayerStatController& AddPlayerStats(Engine::SceneObject& object);

} // namespace Content
