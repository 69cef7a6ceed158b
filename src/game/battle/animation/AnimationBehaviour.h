#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Animator;
}

namespace Game {

/// What a fighter's body is doing; flags.
enum class AnimationStates { Idle = 1, Walk = 2, Run = 4, Gathering = 8 };

constexpr AnimationStates operator|(AnimationStates left, AnimationStates right)
{
    return static_cast<AnimationStates>(static_cast<int>(left) | static_cast<int>(right));
}

/// Base of what drives the animator on its object. Each kind listens to its clip events by itself.
class AnimationBehaviour : public Engine::Component {
protected:
    AnimationBehaviour() = default;
    void Created() override;

    Engine::Ref<Engine::Animator> _animator;
};

} // namespace Game
