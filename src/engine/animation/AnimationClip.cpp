/*
 * Turns a track's keys into a smooth curve and samples it. The constructor does the work that
 * depends on neighbouring keys, first aligning rotation signs and then setting slopes, since
 * slopes taken across a flipped sign would be wrong. Sample then only finds the two keys around a
 * time and blends them.
 */
#include "engine/animation/AnimationClip.h"

namespace Engine {

namespace {

using Key = AnimationTrack::Key;

/// A quaternion and its negation are one rotation; neighbours must agree in sign to blend the short way round.
void AlignRotations(std::vector<Key>& keys)
{
    // Going forward compares each key with a neighbour that is already aligned, so one pass
    // settles the whole track.
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (Dot(keys[i - 1].Value, keys[i].Value) < 0.0f) {
            for (float& part : keys[i].Value) {
                part = -part;
            }
        }
    }
}

float Rate(const Key& from, const Key& to, std::size_t part)
{
    // Needs keys at different times; equal ones would divide by zero.
    return (to.Value[part] - from.Value[part]) / (to.Time - from.Time);
}

/// The harmonic mean keeps the curve between its keys, and comes to rest where it turns back.
float SlopeBetween(float arriving, float leaving)
{
    // Rates of 1 and 3 give 1.5. Rates of opposite sign, or a zero, give 0, which also keeps the
    // divisor from being zero.
    return arriving * leaving > 0.0f ? 2.0f * arriving * leaving / (arriving + leaving) : 0.0f;
}

void SetSlopes(std::vector<Key>& keys, bool loops)
{
    // With no keys this would wrap round to a huge number, hence the need for at least one.
    const std::size_t last = keys.size() - 1;
    for (std::size_t part = 0; part < keys[0].Value.size(); ++part) {
        for (std::size_t i = 1; i < last; ++i) {
            keys[i].Slope[part] = SlopeBetween(Rate(keys[i - 1], keys[i], part), Rate(keys[i], keys[i + 1], part));
        }
        // A loop gives both ends one slope, made from the last and first segments. Otherwise the
        // end slopes stay 0, and the curve eases in and out.
        if (loops && last > 0) {
            const float slope = SlopeBetween(Rate(keys[last - 1], keys[last], part), Rate(keys[0], keys[1], part));
            keys[0].Slope[part] = slope;
            keys[last].Slope[part] = slope;
        }
    }
}

} // namespace

AnimationTrack::AnimationTrack(std::string target, AnimationChannel channel, std::vector<Key> keys, bool loops)
    : _target(std::move(target)), _channel(channel), _keys(std::move(keys))
{
    if (channel == AnimationChannel::Rotation) {
        AlignRotations(_keys);
    }
    SetSlopes(_keys, loops);
}

ChannelValue AnimationTrack::Sample(float time) const
{
    if (time >= _keys.back().Time) {
        return _keys.back().Value;
    }
    // Written as a negation so that a NaN time also lands on the first key.
    if (!(time > _keys.front().Time)) {
        return _keys.front().Value;
    }

    std::size_t next = 1;
    // Needs no bounds check, because the time is already known to lie before the last key.
    while (_keys[next].Time < time) {
        ++next;
    }
    const Key& from = _keys[next - 1];
    const Key& to = _keys[next];

    // Cubic Hermite weights.
    const float span = to.Time - from.Time;
    const float t = (time - from.Time) / span;
    const float rest = 1.0f - t;
    // Halfway, t = 0.5 gives along = 0.5, and both slope weights are an eighth of the span.
    const float along = t * t * (3.0f - 2.0f * t);
    const float leaving = span * t * rest * rest;
    const float arriving = span * t * t * rest;

    ChannelValue value;
    for (std::size_t i = 0; i < value.size(); ++i) {
        value[i] =
            from.Value[i] + (to.Value[i] - from.Value[i]) * along + from.Slope[i] * leaving - to.Slope[i] * arriving;
    }
    return value;
}

} // namespace Engine
