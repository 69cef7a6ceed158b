#pragma once

namespace Engine {
class SceneObject;
}

namespace Game {
class PlayerStatController;
}

namespace Content {

/// The player's XP, tokens, items and paid-reward list, each on a root object of its own. For the first scene only.
void AddProgressionServices();

/// A scene that begins a battle adds a copy, which empties the paid-reward list and goes away. The menu has none.
void AddRewardHolder();

/// The player's stats, which become Progression().PlayerStats. In a battle, set its ActorHealth.
Game::PlayerStatController& AddPlayerStats(Engine::SceneObject& object);

} // namespace Content
