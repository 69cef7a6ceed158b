#pragma once

namespace Engine {
class BehaviourTree;
class SceneObject;
} // namespace Engine

namespace Content {

/// Gives a bot the tree that fights a whole battle. By falling urgency: leave the lava, dodge, heal, attack, chase,
/// gather, wander. It never flees from an enemy, so a beginner can catch it.
Engine::BehaviourTree& AddFighterTree(Engine::SceneObject& root);

} // namespace Content
