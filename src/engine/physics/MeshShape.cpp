/*
 * Bakes a scale into a mesh and prepares it for one of two uses. A convex mesh is replaced by the
 * corners and triangles of its hull; any other gets a Bullet tree that finds the triangles near a
 * region. Queries are carried into the mesh's own space, and the triangles found are turned back
 * towards the world.
 */
#include "engine/physics/MeshShape.h"

#include "engine/physics/BulletMath.inl"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleMesh.h>
#include <LinearMath/btConvexHullComputer.h>

namespace Engine {

namespace {

/// Hands the triangles a tree finds on as world shapes.
class TriangleVisitor final : public btTriangleCallback {
public:
    TriangleVisitor(const Shape& surface, const std::function<void(const Shape&)>& visit)
        : _surface(surface), _visit(visit)
    {
    }

private:
    // The corners are rotated but not moved: they stay relative to Center, which the triangle
    // takes from its surface.
    void processTriangle(btVector3* corners, int /*part*/, int /*index*/) override
    {
        Shape triangle{.What = Shape::Kind::Triangle, .Center = _surface.Center};
        for (int i = 0; i < 3; ++i) {
            triangle.Corners[i] = _surface.Rotation * FromBullet(corners[i]);
        }
        _visit(triangle);
    }

    const Shape& _surface;
    const std::function<void(const Shape&)>& _visit;
};

} // namespace

// Search keeps a pointer to Triangles. Declaring Triangles first lets it outlive Search, and the
// tree's place on the heap keeps its address fixed. Search stays empty when no triangle is usable.
struct MeshShape::Tree {
    btTriangleMesh Triangles;
    std::optional<btBvhTriangleMeshShape> Search;
};

MeshShape::MeshShape(std::vector<Vector3> vertices, std::vector<std::uint32_t> indices, Vector3 scale, bool isConvex)
    : _vertices(std::move(vertices)), _indices(std::move(indices)), _scale(scale)
{
    for (Vector3& vertex : _vertices) {
        vertex = Scale(vertex, scale);
        // Taken over all vertices, even those no triangle uses. The hull reaches just as far, so
        // the bounds hold for it too.
        _bounds.Include(vertex);
    }
    if (isConvex) {
        WrapInHull();
        return;
    }
    _tree = std::make_unique<Tree>();
    for (std::size_t i = 0; i + 2 < _indices.size(); i += 3) {
        const Vector3 a = _vertices[_indices[i]];
        const Vector3 b = _vertices[_indices[i + 1]];
        const Vector3 c = _vertices[_indices[i + 2]];
        // Leaves out triangles without area, such as one with two equal corners. They remain in
        // _indices, so Indices can list more than the tree holds.
        if (Cross(b - a, c - a).SqrLength() > 0.0f) {
            _tree->Triangles.addTriangle(ToBullet(a), ToBullet(b), ToBullet(c));
        }
    }
    if (_tree->Triangles.getNumTriangles() > 0) {
        _tree->Search.emplace(&_tree->Triangles, false);
    }
}

MeshShape::~MeshShape() = default;

void MeshShape::WrapInHull()
{
    _indices.clear();
    if (_vertices.empty()) {
        return;
    }
    btConvexHullComputer hull;
    // Reads the vertices as raw floats, which relies on X, Y and Z lying next to each other at the
    // start of Vector3.
    hull.compute(&_vertices.front().X, sizeof(Vector3), static_cast<int>(_vertices.size()), 0.0f, 0.0f);

    // The hull's own vertices are rounded to a grid, so take the ones they stand for.
    std::vector<Vector3> corners;
    for (int i = 0; i < hull.vertices.size(); ++i) {
        // Keeps the hull's numbering, so the edges below can index the new list. The original
        // indices refer to the old vertices, which therefore must not be replaced before this loop
        // ends.
        corners.push_back(_vertices[hull.original_vertex_index[i]]);
    }
    _vertices = std::move(corners);

    for (int face = 0; face < hull.faces.size(); ++face) {
        const btConvexHullComputer::Edge* first = &hull.edges[hull.faces[face]];
        const int hub = first->getSourceVertex();
        // Cuts each face into a fan round its first vertex. For a face 0, 1, 2, 3 the edge 1-2
        // gives the triangle 0, 1, 2 and 2-3 gives 0, 2, 3; the edge 3-0 returns to the hub and
        // ends the walk.
        for (auto* edge = first->getNextEdgeOfFace(); edge->getTargetVertex() != hub;
             edge = edge->getNextEdgeOfFace()) {
            for (const int index : {hub, edge->getSourceVertex(), edge->getTargetVertex()}) {
                _indices.push_back(static_cast<std::uint32_t>(index));
            }
        }
    }
}

void MeshShape::ForEachTriangle(const Shape& surface, const Bounds& region,
                                const std::function<void(const Shape&)>& visit) const
{
    if (!_tree || !_tree->Search) {
        return;
    }
    const Quaternion toLocal = surface.Rotation.Inverse();
    // Undoes the surface's position and then its rotation. With the centre at X 10 and no
    // rotation, a region from 9 to 11 becomes -1 to 1. The scale is one because the vertices
    // already contain it.
    const Bounds local = region.Transformed(Matrix::Compose(toLocal * -surface.Center, toLocal, Vector3::One()));
    TriangleVisitor visitor(surface, visit);
    _tree->Search->processAllTriangles(&visitor, ToBullet(local.Min), ToBullet(local.Max));
}

} // namespace Engine
