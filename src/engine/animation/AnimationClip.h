#pragma once

#include "engine/assets/Asset.h"

#include <array>
#include <string>
#include <vector>

namespace Engine {

/// What a track does to the rest pose of its transform: adds to the position, turns it further, or multiplies the
/// scale.
enum class AnimationChannel { Position, Rotation, Scale };

/// A quaternion, or a vector and a spare number.
using ChannelValue = std::array<float, 4>;

constexpr float Dot(const ChannelValue& a, const ChannelValue& b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2] + a[3] * b[3];
}

/// One channel of one named transform over time: a smooth curve through its keys that never overshoots them.
class AnimationTrack {
public:
    struct Key {
        float Time = 0.0f; ///< Seconds.
        ChannelValue Value{};
        ChannelValue Slope{}; ///< Per second; the track works it out.
    };

    /// `keys` holds at least one, by rising time. A looping track carries its speed from the last key into the first.
    AnimationTrack(std::string target, AnimationChannel channel, std::vector<Key> keys, bool loops);

    const std::string& Target() const { return _target; }
    AnimationChannel Channel() const { return _channel; }
    /// Holds the first and the last key outside them. A rotation is not normalised.
    ChannelValue Sample(float time) const;

private:
    std::string _target;
    AnimationChannel _channel;
    std::vector<Key> _keys;
};

/// A named moment of a clip.
struct AnimationEvent {
    std::string Name;
    float Time = 0.0f; ///< Seconds, below the clip's length.
};

/// A movement of the named transforms below an animator.
class AnimationClip final : public Asset {
public:
    float Length = 1.0f; ///< Seconds, above zero.
    bool Loop = false;
    float RigWeight = 1.0f; ///< 0..1: how much say the rigs below the animator have while the clip plays.
    std::vector<AnimationTrack> Tracks;
    std::vector<AnimationEvent> Events; ///< By rising time.
};

} // namespace Engine
