/*
 * Fetches the Animator from its own object on creation, for derived classes to use.
 */
#include "game/battle/animation/AnimationBehaviour.h"

#include "engine/animation/Animator.h"

namespace Game {

void AnimationBehaviour::Created() { _animator = GetComponent<Engine::Animator>(); }

} // namespace Game
