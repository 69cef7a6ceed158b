/*
 * Links clip tracks to the transforms they move and carries poses to those transforms. Bind gives
 * each pair of transform and channel kind an index, and that index is shared by the clips, the
 * channels and the pose values. Sample writes track values into a pose, Blend mixes two poses, and
 * Apply adds the result to the rest values recorded at binding.
 */
#include "engine/animation/PoseBinding.h"

#include "engine/scene/Component.h"

namespace Engine {

namespace {

ChannelValue NeutralValue(AnimationChannel kind)
{
    // Scales are multiplied onto the rest value, so 1 changes nothing; for positions that is 0,
    // for rotations the identity quaternion.
    if (kind == AnimationChannel::Scale) {
        return {1, 1, 1, 0};
    }
    return {0, 0, 0, kind == AnimationChannel::Rotation ? 1.0f : 0.0f};
}

Quaternion AsRotation(const ChannelValue& value)
{
    // Blending quaternions part by part shortens them: halfway between two at right angles the
    // length is about 0.71. Scaling back to length 1 makes the result a rotation again.
    const float factor = 1.0f / std::sqrt(Dot(value, value));
    return {value[0] * factor, value[1] * factor, value[2] * factor, value[3] * factor};
}

} // namespace

void BoundClip::Sample(float time, Pose& pose) const
{
    for (std::size_t i = 0; i < Channels.size(); ++i) {
        if (Channels[i] != UNBOUND) {
            pose.Values[Channels[i]] = Clip->Tracks[i].Sample(time);
        }
    }
    // Multiplied, not overwritten: two clips of weight 0.5 sampled onto the same pose leave 0.25.
    pose.RigWeight *= Clip->RigWeight;
}

const BoundClip& PoseBinding::Bind(const AnimationClip& clip, const SceneObject& root)
{
    if (const auto known = std::ranges::find(_clips, &clip, &BoundClip::Clip); known != _clips.end()) {
        return *known;
    }
    // Callers keep references to earlier entries, and a deque does not move them when it grows at
    // the end.
    BoundClip& bound = _clips.emplace_back();
    bound.Clip = &clip;
    for (const AnimationTrack& track : clip.Tracks) {
        bound.Channels.push_back(ChannelOf(track, root));
    }
    return bound;
}

int PoseBinding::ChannelOf(const AnimationTrack& track, const SceneObject& root)
{
    const Ref<SceneObject> object = root.FindChild(track.Target());
    if (!object) {
        // The track still takes a place in Channels, which must run parallel to the clip's tracks.
        return BoundClip::UNBOUND;
    }
    Transform& target = object->GetTransform();
    const AnimationChannel kind = track.Channel();
    for (std::size_t i = 0; i < _channels.size(); ++i) {
        // Clips that move the same part of a transform share one channel, which lets their values
        // be blended.
        if (_channels[i].Target.Get() == &target && _channels[i].Kind == kind) {
            return static_cast<int>(i);
        }
    }

    // The transform's present values become its rest, so a channel should first be bound before
    // anything has moved it.
    const Vector3 rest = kind == AnimationChannel::Scale ? target.LocalScale() : target.LocalPosition();
    _channels.push_back({target, kind, rest, target.LocalRotation()});
    // Grows together with the channels. A pose copied from Neutral() before this has no value for
    // the new channel and must be renewed before use.
    _neutral.Values.push_back(NeutralValue(kind));
    return static_cast<int>(_channels.size()) - 1;
}

void PoseBinding::Blend(Pose& pose, const Pose& towards, float weight) const
{
    for (std::size_t i = 0; i < _channels.size(); ++i) {
        ChannelValue& value = pose.Values[i];
        const ChannelValue& goal = towards.Values[i];
        // A quaternion and its negative are the same rotation. Halfway from (0, 0, 0, 1) to (0, 0,
        // 0, -1) a plain mix gives zero, while the flipped share gives (0, 0, 0, 1).
        const bool isLongWayRound = _channels[i].Kind == AnimationChannel::Rotation && Dot(value, goal) < 0.0f;
        const float share = isLongWayRound ? -weight : weight;
        for (std::size_t part = 0; part < value.size(); ++part) {
            value[part] = value[part] * (1.0f - weight) + goal[part] * share;
        }
    }
    pose.RigWeight = Lerp(pose.RigWeight, towards.RigWeight, weight);
}

void PoseBinding::Apply(const Pose& pose) const
{
    for (std::size_t i = 0; i < _channels.size(); ++i) {
        const Channel& channel = _channels[i];
        Transform* target = channel.Target.Get();
        if (target == nullptr) {
            // The object is gone, but its channel stays so that the indexes of the others hold.
            continue;
        }
        const ChannelValue& value = pose.Values[i];
        switch (channel.Kind) {
        case AnimationChannel::Position:
            // Clip values are offsets from rest: a rest of 1 and a value of 0.5 give 1.5 here,
            // while a scale of 2 and a value of 1.5 give 3.
            target->SetLocalPosition(channel.RestVector + Vector3(value[0], value[1], value[2]));
            break;
        case AnimationChannel::Rotation:
            target->SetLocalRotation(channel.RestRotation * AsRotation(value));
            break;
        case AnimationChannel::Scale:
            target->SetLocalScale(Scale(channel.RestVector, Vector3(value[0], value[1], value[2])));
            break;
        }
    }
}

} // namespace Engine
