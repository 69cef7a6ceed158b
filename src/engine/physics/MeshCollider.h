#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

class MeshShape;

/// A collider made of triangles: their two-sided surface, or when convex the filled hull round their vertices.
/// Only a convex one can be part of a simulated body.
class MeshCollider final : public Collider {
public:
    MeshCollider();
    ~MeshCollider() override;

    /// Three indices a triangle; a convex collider needs none. Throws std::invalid_argument for an index beyond the
    /// vertices or a vertex that is not finite.
    void SetMesh(std::vector<Vector3> vertices, std::vector<std::uint32_t> indices = {});
    const std::vector<Vector3>& Vertices() const { return _vertices; }
    bool IsConvex() const override { return _isConvex; }
    void SetConvex(bool isConvex);
    std::vector<Vector3> Triangles() const override;

private:
    Shape WorldShape() const override;
    const MeshShape& ScaledShape() const;

    std::vector<Vector3> _vertices;
    std::vector<std::uint32_t> _indices;
    bool _isConvex = false;
    mutable std::unique_ptr<MeshShape> _scaledShape; ///< Built on first use, and again for another scale.
};

} // namespace Engine
