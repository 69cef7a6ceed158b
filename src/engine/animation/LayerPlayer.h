#pragma once

#include "engine/animation/AnimatorController.h"
#include "engine/animation/ParameterValues.h"
#include "engine/animation/PoseBinding.h"

namespace Engine {

/// Runs one layer of a controller for one animator: the present state, and those still fading out beneath it.
class LayerPlayer {
public:
    /// Takes the states and clips of `layer`, and plays on from where it was.
    void Use(const AnimatorLayer& layer, PoseBinding& binding, const SceneObject& root);

    const AnimatorState& State() const { return _layer->States[_playing.back().State]; }
    float Progress() const { return _playing.back().Progress; }

    /// Takes the first transition that holds and returns it; null when none does.
    const AnimatorTransition* TakeTransition(const ParameterValues& parameters);
    /// Moves the clips and fades on, and appends the events that the present state passes.
    void Advance(float seconds, const ParameterValues& parameters, std::vector<const AnimationEvent*>& events);
    /// Lays the layer over `pose`.
    void Evaluate(const PoseBinding& binding, Pose& pose);

private:
    struct PlayingState {
        int State = 0;
        float Progress = 0.0f;
        float Weight = 1.0f;   ///< Over everything older.
        float FadeRate = 0.0f; ///< Weight gained per second.
    };

    const AnimatorTransition* FindTransition(const ParameterValues& parameters) const;
    void Sample(const PlayingState& playing, Pose& pose) const;

    const AnimatorLayer* _layer = nullptr;
    std::vector<const BoundClip*> _clips;               ///< By state; null where it has no clip.
    std::vector<PlayingState> _playing{PlayingState{}}; ///< Oldest first.
    bool _hasAdvanced = false;

    // Kept between frames so that a cross-fade does not allocate.
    Pose _beneath;
    Pose _incoming;
};

} // namespace Engine
