#pragma once

#include "engine/assets/AssetNode.h"

#include <set>

namespace Engine {
class Model;
}

namespace Content {

// The checked values that any feature's file may hold.

/// An empty list is a mistake.
std::vector<Engine::AssetNode> NonEmptyItems(const Engine::AssetNode& list);

/// Two whole numbers from `lowest` up, the second no less than the first. `shape` tells a writer what they mean.
template <class Range>
Range ReadIntRange(const Engine::AssetNode& node, int lowest, std::string_view shape)
{
    const std::vector<Engine::AssetNode> ends = node.Items();
    if (!node.Check(ends.size() == 2, shape)) {
        return {};
    }
    const int first = ends[0].IntIn(lowest);
    return {first, ends[1].IntIn(first)};
}

/// A save key or a placement: letters, digits and underscores, and not yet among `taken`, which it joins.
std::string ReadUniqueName(const Engine::AssetNode& node, std::set<std::string>& taken);

/// The name of a particle effect that exists.
std::string ReadEffectName(const Engine::AssetNode& node);

/// A model that must have those nodes.
const Engine::Model* ReadModelWith(const Engine::AssetNode& node, const std::vector<std::string_view>& nodeNames);

} // namespace Content
