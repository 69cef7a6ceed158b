#pragma once

#include "engine/scene/Prefab.h"

namespace Engine {
class Sprite;
}

namespace Torvelin {
class TransformRef;
}

namespace Game {
class LootRewardSo;
}

namespace Content {

/// A FlyingUiIcon that returns itself to the pool. Each arrival bumps the target's PunchScaleFx, if it has one.
Engine::Prefab FlyingIconTemplate(const Engine::Sprite* icon, Torvelin::TransformRef* target);

/// One that flies to its kind's one of Progression().FlyTargets, showing whatever icon the paying reward sets. Empty
/// for an unlockable.
Engine::Prefab FlyingRewardTemplate(const Game::LootRewardSo& reward);

/// Makes the block on `object` the value of `target` whenever it is enabled, and lets the arriving icons bump it.
void MarkFlyTarget(Engine::SceneObject& object, Torvelin::TransformRef* target);

} // namespace Content
