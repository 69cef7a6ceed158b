#pragma once

#include "engine/physics/Shape.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Engine {

/// A mesh collider's triangles at one scale, ready for queries.
class MeshShape {
public:
    /// With `isConvex` the triangles are those of the hull round the vertices.
    MeshShape(std::vector<Vector3> vertices, std::vector<std::uint32_t> indices, Vector3 scale, bool isConvex);
    ~MeshShape();

    Vector3 BakedScale() const { return _scale; }
    const std::vector<Vector3>& Vertices() const { return _vertices; }
    const std::vector<std::uint32_t>& Indices() const { return _indices; }
    const Bounds& LocalBounds() const { return _bounds; }

    /// Visits the triangles of `surface`, which this mesh belongs to, that may reach into a world region.
    void ForEachTriangle(const Shape& surface, const Bounds& region,
                         const std::function<void(const Shape&)>& visit) const;

private:
    struct Tree;

    void WrapInHull();

    std::vector<Vector3> _vertices;
    std::vector<std::uint32_t> _indices;
    Vector3 _scale;
    Bounds _bounds;
    std::unique_ptr<Tree> _tree;
};

/// Visits the convex pieces of a shape that may reach into a world region: the shape itself, or a surface's triangles.
template <class Visitor>
void ForEachPiece(const Shape& shape, const Bounds& region, Visitor visit)
{
    if (shape.What == Shape::Kind::Surface) {
        shape.Mesh->ForEachTriangle(shape, region, std::ref(visit));
    } else {
        visit(shape);
    }
}

} // namespace Engine
