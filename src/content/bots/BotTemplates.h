#pragma once

namespace Engine {
class SceneObject;
}

namespace Game {
class BotBrain;
}

// The builders behind the templates of Bots(), for a scene that wants to add to one. Everything it may want to reach
// is on the root, or named by the brain.
namespace Content {

/// A bot with the state machine.
Game::BotBrain& BuildRival(Engine::SceneObject& root);
/// A bot with the behaviour tree, which is disabled until the battle starts or something else enables it.
Game::BotBrain& BuildTreeRival(Engine::SceneObject& root);

} // namespace Content
