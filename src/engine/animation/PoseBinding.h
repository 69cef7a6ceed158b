#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/scene/Transform.h"

#include <deque>

namespace Engine {

/// A value for each channel of a PoseBinding, relative to the rest pose.
struct Pose {
    std::vector<ChannelValue> Values;
    float RigWeight = 1.0f;
};

/// A clip, and which channel of the pose each of its tracks moves.
struct BoundClip {
    static constexpr int UNBOUND = -1; ///< The track names a transform that the object does not have.

    const AnimationClip* Clip = nullptr;
    std::vector<int> Channels;

    /// Overwrites the channels the clip moves with their values at `time`.
    void Sample(float time, Pose& pose) const;
};

/// The transform channels that one animator moves, and their rest values.
class PoseBinding {
public:
    /// Looks the clip's transforms up below `root`, the first time. The result lives as long as the binding.
    const BoundClip& Bind(const AnimationClip& clip, const SceneObject& root);

    /// The pose that leaves every channel at rest.
    const Pose& Neutral() const { return _neutral; }
    void Blend(Pose& pose, const Pose& towards, float weight) const;
    void Apply(const Pose& pose) const;

private:
    struct Channel {
        Ref<Transform> Target;
        AnimationChannel Kind;
        Vector3 RestVector; ///< The position or the scale.
        Quaternion RestRotation;
    };

    int ChannelOf(const AnimationTrack& track, const SceneObject& root);

    std::vector<Channel> _channels;
    std::deque<BoundClip> _clips;
    Pose _neutral;
};

} // namespace Engine
