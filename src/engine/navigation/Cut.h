#pragma once

#include "engine/core/Bounds.h"

namespace Engine {

class NavigationCutter;
struct NavigationSettings;

/// The room that one cutter takes from the agents: an upright box with rounded edges.
struct Cut {
    Vector3 Center;
    Vector3 Across = Vector3::Right(); ///< The box's own x axis.
    Vector3 HalfExtents;
    float Rounding = 0.0f;

    static Cut Of(const NavigationCutter& cutter, const NavigationSettings& settings);

    bool Contains(Vector3 point) const;
    /// With `margin` more along the ground.
    Bounds WorldBounds(float margin) const;
    /// No point of one lies much farther than `tolerance` from the other.
    bool Resembles(const Cut& other, float tolerance) const;
};

} // namespace Engine
