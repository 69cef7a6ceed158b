#pragma once

namespace Engine {

/// Whom a graph is baked for, and how finely; in world units.
struct NavigationSettings {
    float AgentRadius = 0.5f; ///< The graph keeps this far from walls and drops.
    float AgentHeight = 2.0f;
    float MaxClimb = 0.4f;
    float MaxSlope = 45.0f; ///< Degrees.
    float CellSize = 0.25f;
    float CellHeight = 0.1f;

    bool operator==(const NavigationSettings&) const = default;
};

} // namespace Engine
