#pragma once

#include "engine/core/Vector.h"

namespace Torvelin {
class FloatRef;
}

namespace Game {

/// The lava as the bots see it: everything farther from the world's origin than the radius, height included.
/// A `margin` counts that much of the safe ground as lava too.
bool IsPastLavaEdge(Engine::Vector3 point, const Torvelin::FloatRef* lavaRadius, float margin = 0.0f);

/// The point `distance` from `from` on the way to the world's origin, where the lava comes last.
inline Engine::Vector3 TowardsCentre(Engine::Vector3 from, float distance)
{
    return from - from.Normalized() * distance;
}

} // namespace Game
