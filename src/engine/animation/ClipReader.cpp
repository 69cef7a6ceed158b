/*
 * Turns asset nodes into AnimationClip assets, one for each field of the root. A clip's length and
 * loop flag are read before its events and tracks, because times are checked against them and a
 * loop may gain a closing key. Mistakes are reported on the node that holds them, and reading goes
 * on with what is left.
 */
#include "engine/animation/AnimationAssets.h"
#include "engine/animation/AnimationClip.h"
#include "engine/assets/AssetNode.h"
#include "engine/core/Quaternion.h"

namespace Engine {

namespace {

using Key = AnimationTrack::Key;

ChannelValue ToChannelValue(Vector3 vector, AnimationChannel channel)
{
    // Only rotations are converted: their three numbers are Euler angles and are stored as the
    // four parts of a quaternion.
    if (channel != AnimationChannel::Rotation) {
        return {vector.X, vector.Y, vector.Z, 0.0f};
    }
    const Quaternion rotation = Quaternion::Euler(vector);
    return {rotation.X, rotation.Y, rotation.Z, rotation.W};
}

/// The keys without a mistake.
std::vector<Key> ReadKeys(const AssetNode& node, AnimationChannel channel, const AnimationClip& clip)
{
    const std::vector<AssetNode> items = node.Items();
    node.Check(!items.empty(), "at least one key");

    std::vector<Key> keys;
    // One place more than the items, for the closing key of a loop.
    keys.reserve(items.size() + 1);
    for (const AssetNode& item : items) {
        const std::vector<AssetNode> parts = item.Items();
        if (!item.Check(parts.size() == 2, "[time, [x, y, z]]")) {
            continue;
        }
        const Key key{parts[0].FloatIn(0.0f, clip.Length), ToChannelValue(parts[1].Vector3(), channel)};
        // Times must rise strictly, measured against the last key that was kept, so a rejected key
        // does not affect those after it.
        if (parts[0].Check(keys.empty() || key.Time > keys.back().Time, "a time after the key before")) {
            keys.push_back(key);
        }
    }

    // A loop must end on the value it starts with. With a length of 1, keys at 0 and 0.5 gain a
    // copy of the first at 1; a lone key needs none.
    if (clip.Loop && keys.size() > 1 && node.Check(keys.front().Time == 0.0f, "a first key at time 0 in a loop") &&
        keys.back().Time < clip.Length) {
        keys.push_back({clip.Length, keys.front().Value});
    }
    return keys;
}

void ReadTracks(const AssetNode& node, AnimationChannel channel, AnimationClip& clip)
{
    for (const auto& [target, track] : node.OptionalFields()) {
        // A target left without a valid key gets no track.
        if (std::vector<Key> keys = ReadKeys(track, channel, clip); !keys.empty()) {
            clip.Tracks.emplace_back(target, channel, std::move(keys), clip.Loop);
        }
    }
}

void ReadEvents(const AssetNode& node, AnimationClip& clip)
{
    for (const AssetNode& item : node.OptionalItems()) {
        const float time = item["Time"].FloatIn(0.0f);
        item["Time"].Check(time < clip.Length, "a time before the end of the clip");
        clip.Events.push_back({item["Name"].Text(), time});
    }
    // Playback appends events in this order; the stable sort keeps events of equal time as they
    // were listed.
    std::ranges::stable_sort(clip.Events, {}, &AnimationEvent::Time);
}

} // namespace

void ReadAnimationClips(const AssetNode& root)
{
    for (const auto& [name, node] : root.Fields()) {
        auto& clip = node.Define<AnimationClip>(name);
        clip.Length = node["Length"].PositiveFloat();
        clip.Loop = node["Loop"].Bool(clip.Loop);
        if (node["RigWeight"].Exists()) {
            clip.RigWeight = node["RigWeight"].FloatIn(0.0f, 1.0f);
        }
        ReadEvents(node["Events"], clip);
        ReadTracks(node["Position"], AnimationChannel::Position, clip);
        ReadTracks(node["Rotation"], AnimationChannel::Rotation, clip);
        ReadTracks(node["Scale"], AnimationChannel::Scale, clip);
    }
}

} // namespace Engine
