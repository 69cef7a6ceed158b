#pragma once

#include "engine/core/Ref.h"

namespace Engine {
class BehaviourTree;
class SceneObject;
class Transform;
} // namespace Engine

namespace Content {

/// Gives a bot the tree that fights a whole battle. By falling urgency: leave the lava, dodge, heal, attack, chase,
/// gather, wander. It never flees from an enemy, so a beginner can catch it.
/// Given a `quarry`, it closes in on that before it attacks, wherever that is and from the first moment.
Engine::BehaviourTree& AddFighterTree(Engine::SceneObject& root, Engine::Ref<Engine::Transform> quarry);

} // namespace Content
