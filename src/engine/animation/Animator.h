#pragma once

#include "engine/animation/AnimatorParameter.h"
#include "engine/animation/HumanBone.h"
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

#include <memory>

namespace Engine {

class AnimatorController;

/// Plays a controller's clips on the named transforms below its object. Clips move a transform relative to its rest
/// pose, the one it had when the animator first touched it.
class Animator final : public Component {
public:
    /// Otherwise disabling clears the parameters and sends every layer back to its first state.
    bool HoldStateWhileDisabled = false;
    bool UseRealTime = false;

    Animator();
    ~Animator() override;

    const AnimatorController* Controller() const;
    /// Keeps the parameters. Between overrides of one controller the states play on; otherwise they start over.
    void SetController(const AnimatorController* controller);

    // A parameter that was never set is false or 0. One that the controller does not test has no effect.
    bool GetBool(AnimatorParameter parameter) const { return GetFloat(parameter) != 0.0f; }
    float GetFloat(AnimatorParameter parameter) const;
    void SetBool(AnimatorParameter parameter, bool value) { SetFloat(parameter, value ? 1.0f : 0.0f); }
    void SetFloat(AnimatorParameter parameter, float value);
    /// Stays set until a transition uses it.
    void SetTrigger(AnimatorParameter parameter) { SetBool(parameter, true); }

    /// The state a layer is in, or is fading into; empty before the first frame and when there is no such layer.
    std::string_view StateName(int layer = 0) const;
    /// That state's normalised time: 1 at the end of its clip, and counting on from there.
    float StateProgress(int layer = 0) const;
    /// How much say the playing clips leave to the rigs, 0..1.
    float RigWeight() const;

    /// Fires, once the frame's pose is set, when a layer's present state passes a clip event of that name.
    Signal<>& Event(std::string_view name);
    /// Empty when the model has no such bone.
    Ref<Transform> GetBoneTransform(HumanBone bone) const;

    /// Moves on by `seconds`, poses the transforms and fires the events. Every frame does this for an enabled animator.
    void Advance(float seconds);

private:
    struct Playback;

    void Enabled() override;
    void Disabled() override;

    std::unique_ptr<Playback> _playback;
};

} // namespace Engine
