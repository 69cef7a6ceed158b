#pragma once

#include "engine/core/Ref.h"

namespace Engine {
class SceneObject;
class Transform;
} // namespace Engine

namespace Game {
class BotBrain;
}

// The builders behind the templates of Bots(), for a scene that wants to add to one. Everything it may want to reach
// is on the root, or named by the brain.
namespace Content {

/// A bot with the state machine.
Game::BotBrain& BuildRival(Engine::SceneObject& root);
/// A bot with the behaviour tree, which is disabled until the battle starts or something else enables it.
/// It goes after `quarry`, if it has one.
Game::BotBrain& BuildTreeRival(Engine::SceneObject& root, Engine::Ref<Engine::Transform> quarry = {});

} // namespace Content
