#pragma once

#include "engine/core/Math.h"

#include <stdexcept>
#include <vector>

namespace Game {

/// A repeatable pick: seeds in 0..1 spread evenly over the list, and 1 wraps round to the first element.
/// Throws std::out_of_range for an empty list.
template <class T>
T PickBySeed(const std::vector<T>& list, float seed)
{
    if (list.empty()) {
        throw std::out_of_range("Cannot pick from an empty list");
    }
    const int count = static_cast<int>(list.size());
    return list.at(Engine::TruncateToInt(static_cast<float>(count) * seed) % count);
}

} // namespace Game
