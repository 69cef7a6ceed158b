#pragma once

#include "engine/core/Bounds.h"
#include "engine/scene/LayerMask.h"

namespace Engine {

/// A camera as it stands for one picture.
struct RenderView {
    Matrix ViewProjection;
    Vector3 Position;
    Quaternion Rotation;
    LayerMask Layers = LayerMask::All();

    static RenderView From(Vector3 position, const Quaternion& rotation, const Matrix& projection);
};

/// The six planes of what a view-projection matrix shows.
class Frustum {
public:
    explicit Frustum(const Matrix& viewProjection);

    /// May be true for a box just outside a corner, but is never false for a visible one.
    bool Sees(const Bounds& bounds) const;

private:
    struct Plane {
        Vector3 Normal;
        float Offset = 0.0f;
    };

    std::array<Plane, 6> _planes;
};

} // namespace Engine
