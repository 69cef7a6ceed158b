#pragma once

#include "engine/animation/AnimatorParameter.h"
#include "engine/assets/Asset.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine {

class AnimationClip;

/// A test of one parameter. Bools and triggers are the numbers 0 and 1.
struct AnimatorCondition {
    AnimatorParameter Parameter;
    bool IsAbove = true; ///< Otherwise the value must be below the threshold.
    float Threshold = 0.5f;
    bool IsTrigger = false; ///< Taking the transition clears the parameter.
};

/// A way into a state, taken when all of its conditions hold.
struct AnimatorTransition {
    int To = 0; ///< Index among the layer's states.
    std::vector<AnimatorCondition> Conditions;
    float ExitTime = 0.0f; ///< The progress the state being left must have reached.
    float Fade = 0.0f;     ///< Seconds of cross-fade.
};

/// One node of a layer: what it plays, and the ways out.
struct AnimatorState {
    std::string Name;
    const AnimationClip* Clip = nullptr; ///< Without one, the layers below show through.
    float Speed = 1.0f;
    std::optional<AnimatorParameter> SpeedParameter; ///< Multiplies the speed.
    std::vector<AnimatorTransition> Transitions;     ///< The first that holds is taken.
};

/// A state machine. It starts in its first state, and covers the layers before it on the channels its clips move.
struct AnimatorLayer {
    std::vector<AnimatorState> States;
    /// Tried first, from every state but the one they lead to.
    std::vector<AnimatorTransition> AnyState;
};

/// The state machines that choose an animator's clips.
class AnimatorController final : public Asset {
public:
    std::vector<AnimatorLayer> Layers;
    /// For an override: the controller whose states it repeats with other clips.
    const AnimatorController* Base = nullptr;

    /// The controller that defines the states.
    const AnimatorController& Original() const { return Base ? Base->Original() : *this; }
};

} // namespace Engine
