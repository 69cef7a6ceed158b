#pragma once

#include "engine/core/Vector.h"

#include <vector>

namespace Game {

/// The debug shapes of one frame, in world space, for whoever wants to show them. They have no effect on play.
struct Gizmos {
    struct Sphere {
        Engine::Vector3 Center;
        float Radius = 0.0f;
    };
    struct Line {
        Engine::Vector3 From;
        Engine::Vector3 To;
    };

    std::vector<Sphere> Spheres;
    std::vector<Line> Lines;
};

} // namespace Game
