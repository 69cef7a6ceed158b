#pragma once

#include "content/battle/fighters/FighterBody.h"

namespace Game {
class TargetedIndicator;
}

// What is drawn over and under a fighter to tell the player about it.

namespace Content {

/// The name, the level and the health, on a new child of `parent`.
Game::ActorInfoBar& AddInfoBar(Engine::SceneObject& parent, FighterSide side, Game::NicknameHolder& nickname,
                               Game::ActorHealth& health);

/// The ring at a rival's feet, and those that show while the player has it in range.
Game::TargetedIndicator& AddTargetRings(Engine::SceneObject& parent);

/// The ring at the player's feet, and the one at the range of its weapon.
void AddPlayerRings(Engine::SceneObject& parent, Game::WeaponSpawner& weapon);

} // namespace Content
