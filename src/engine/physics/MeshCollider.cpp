/*
 * Keeps the unscaled mesh and hands out world shapes that point to a copy baked at the object's
 * current scale. Changes to the mesh or to convexity discard that copy before Reshape, and
 * ScaledShape builds the next one on demand.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/physics/MeshShape.h"

namespace Engine {

namespace {

/// The world scale of a turning object wavers by rounding; that is no reason to build its shape again.
constexpr float SCALE_TOLERANCE = 1e-4f;

} // namespace

MeshCollider::MeshCollider() = default;

// Defined here because destroying the unique_ptr needs the complete MeshShape, which the header
// only declares.
MeshCollider::~MeshCollider() = default;

void MeshCollider::SetMesh(std::vector<Vector3> vertices, std::vector<std::uint32_t> indices)
{
    // Both checks come before anything is stored, so a throw leaves the old mesh in place.
    if (std::ranges::any_of(indices, [&](std::uint32_t index) { return index >= vertices.size(); })) {
        throw std::invalid_argument("A mesh collider's index lies beyond its vertices");
    }
    if (!std::ranges::all_of(vertices, &Vector3::IsFinite)) {
        throw std::invalid_argument("A mesh collider's vertex is not finite");
    }
    _vertices = std::move(vertices);
    _indices = std::move(indices);
    // Drops an unfinished last triangle: 8 indices become 6.
    _indices.resize(_indices.size() / 3 * 3);
    // The cached shape is compared by scale alone, so a new mesh at the same scale would otherwise
    // go unnoticed.
    _scaledShape.reset();
    Reshape();
}

void MeshCollider::SetConvex(bool isConvex)
{
    _isConvex = isConvex;
    _scaledShape.reset();
    Reshape();
}

std::vector<Vector3> MeshCollider::Triangles() const
{
    const Shape shape = WorldShape();
    std::vector<Vector3> corners;
    for (const std::uint32_t index : shape.Mesh->Indices()) {
        // The scale is already in the vertices; only rotation and position are left to apply.
        corners.push_back(shape.Center + shape.Rotation * shape.Mesh->Vertices()[index]);
    }
    return corners;
}

Shape MeshCollider::WorldShape() const
{
    return {.What = _isConvex ? Shape::Kind::Hull : Shape::Kind::Surface,
            .Center = GetTransform().Position(),
            .Rotation = GetTransform().Rotation(),
            .Mesh = &ScaledShape()};
}

const MeshShape& MeshCollider::ScaledShape() const
{
    const Vector3 lossyScale = GetTransform().LossyScale();
    // A scale that is not finite becomes zero, which also keeps NaN out of the comparison below.
    const Vector3 scale = lossyScale.IsFinite() ? lossyScale : Vector3();
    // Measured against the baked scale, so small changes cannot add up unseen: from 1, a scale of
    // 1.00005 along one axis keeps the shape and 1.001 replaces it.
    if (!_scaledShape || Distance(scale, _scaledShape->BakedScale()) > SCALE_TOLERANCE) {
        _scaledShape = std::make_unique<MeshShape>(_vertices, _indices, scale, _isConvex);
    }
    return *_scaledShape;
}

} // namespace Engine
