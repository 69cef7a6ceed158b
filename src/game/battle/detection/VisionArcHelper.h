#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Mesh;
}

namespace Game {

/// Gives its object a trigger in the shape of a field of view when it starts.
class VisionArcHelper final : public Engine::Component {
public:
    float ViewRadius = 0.0f;
    float ViewAngle = 0.0f; ///< Degrees, from edge to edge.
    float MeshHeight = 0.0f;
    int MeshResolution = 1; ///< Segments; at least 1.

private:
    void Started() override;
    void BuildWall(Engine::Mesh& mesh) const;
};

} // namespace Game
