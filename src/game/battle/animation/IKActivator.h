#pragma once

#include "game/battle/animation/AnimationBehaviour.h"

namespace Engine {
class Rig;
}

namespace Game {

class LocomotionAnimations;

/// Blends the rig on its object in and out with what the fighter is doing.
class IKActivator final : public Engine::Component {
public:
    Engine::Ref<LocomotionAnimations> Animator;
    AnimationStates ActiveState{}; ///< The states in which the rig is on.

private:
    void Created() override;
    void Update() override;

    Engine::Ref<Engine::Rig> _rig;
};

} // namespace Game
