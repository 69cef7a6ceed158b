#pragma once

#include "engine/core/Signal.h"

namespace Engine {
class SceneObject;
}

namespace Game {
class PlayerStatController;
}

namespace Content {

/// Fires as a scene ends, in the frame in which its balances are saved and it has paid whatever it still owed. What
/// the balances bought is saved here too, besides at the end of every frame that changes it.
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
