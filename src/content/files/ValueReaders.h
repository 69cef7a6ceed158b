#pragma once

#include "engine/assets/AssetNode.h"

#include <functional>
#include <set>

namespace Engine {
class AnimatorController;
class Model;
} // namespace Engine

namespace Content {

// The checked values that any feature's file may hold.

/// How far a file may take a count, a size, a range or a level. Each reader states its own beside it: finite, so that
/// no file can make the game hold memory without end, stall the check, or push a control out of reach, and generous,
/// so that an author has room. A value outside is a mistake, and is held to the bounds.
template <class T>
struct Bounds {
    T Least;
    T Most;
};

int ReadInt(const Engine::AssetNode& node, Bounds<int> bounds);
float ReadFloat(const Engine::AssetNode& node, Bounds<float> bounds);
/// The same, or `fallback` when the key is not there.
int ReadInt(const Engine::AssetNode& node, Bounds<int> bounds, int fallback);
float ReadFloat(const Engine::AssetNode& node, Bounds<float> bounds, float fallback);

/// An empty list is a mistake.
std::vector<Engine::AssetNode> NonEmptyItems(const Engine::AssetNode& list);

/// Two whole numbers within `bounds`, the second no less than the first. `shape` tells a writer what they mean.
template <class Range>
Range ReadIntRange(const Engine::AssetNode& node, Bounds<int> bounds, std::string_view shape)
{
    const std::vector<Engine::AssetNode> ends = node.Items();
    if (!node.Check(ends.size() == 2, shape)) {
        return {};
    }
    const int first = ReadInt(ends[0], bounds);
    return {first, ReadInt(ends[1], {first, bounds.Most})};
}

/// A save key or a placement: letters, digits and underscores, and not yet among `taken`, which it joins.
std::string ReadUniqueName(const Engine::AssetNode& node, std::set<std::string>& taken);

/// The name of a particle effect that exists.
std::string ReadEffectName(const Engine::AssetNode& node);

/// A state of an animator controller, and an event that its clip must fire because code acts on it.
struct StateEvent {
    std::string_view State;
    std::string_view Event;
};

/// An animator controller whose states fire those events.
const Engine::AnimatorController* ReadControllerWith(const Engine::AssetNode& node,
                                                     const std::vector<StateEvent>& events);

/// For a Wanted model that code takes those nodes of.
std::function<std::string(const Engine::Model&)> WithNodes(std::vector<std::string> names);

/// For a Wanted controller whose parameters code sets: each must steer some transition or speed, or setting it would
/// change nothing.
std::function<std::string(const Engine::AnimatorController&)> Steered(std::vector<std::string> parameters);

/// A model that must have those nodes.
const Engine::Model* ReadModelWith(const Engine::AssetNode& node, const std::vector<std::string_view>& nodeNames);

} // namespace Content
