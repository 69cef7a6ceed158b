#pragma once

#include "engine/scene/Component.h"

namespace Game {
class ActorAnimatorController;
}

namespace Content {

/// Gives a fighter's model, which has its Animator, the rig that keeps the hands on a weapon, and the controller that
/// fits both to the weapon held. The aiming hand points at `aimTarget`; a character in a menu has none.
Game::ActorAnimatorController& AddHandRig(Engine::SceneObject& model, Engine::Ref<Engine::Transform> aimTarget = {});

} // namespace Content
