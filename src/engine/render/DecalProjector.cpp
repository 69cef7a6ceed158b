/*
 * Cuts the ground's triangles to the projector's box and keeps the pieces as a mesh in the space
 * of a unit cube, where x and y directly give the texture coordinates. Pose compares the box with
 * the one last projected and calls Project only when it differs. Project picks the ground slots,
 * ProjectOnto moves their triangles into the cube and drops unsuitable ones, and AddPolygon clips
 * and stores the rest.
 */
#include "engine/render/DecalProjector.h"

#include "engine/render/MeshRenderer.h"

namespace Engine {

namespace {

/// Units the picture floats over the ground, so that the two never fight for depth.
constexpr float LIFT = 0.03f;
/// Walls steeper than this (the cosine to the projection) would only smear the picture.
constexpr float MIN_FACING = 0.3f;

/// Keeps what lies within half a unit of the origin along `axis`.
void Clip(std::vector<Vector3>& polygon, Vector3 axis)
{
    std::vector<Vector3> kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vector3 from = polygon[i];
        const Vector3 to = polygon[(i + 1) % polygon.size()];
        const float fromBeyond = Dot(from, axis) - 0.5f;
        const float toBeyond = Dot(to, axis) - 0.5f;
        if (fromBeyond <= 0.0f) {
            kept.push_back(from);
        }
        // The signs differ here, so the divisor cannot be zero. From 0.25 to 1.0 along the axis
        // the excesses are -0.25 and 0.5, which puts the new corner a third of the way along, at
        // exactly 0.5.
        if ((fromBeyond <= 0.0f) != (toBeyond <= 0.0f)) {
            kept.push_back(Lerp(from, to, fromBeyond / (fromBeyond - toBeyond)));
        }
    }
    polygon = std::move(kept);
}

Bounds UnitCube() { return Bounds::Around({}, Vector3::One()); }

} // namespace

Bounds DecalProjector::WorldBounds()
{
    return Size.X > 0.0f && Size.Y > 0.0f && Size.Z > 0.0f ? UnitCube().Transformed(BoxMatrix()) : Bounds();
}

PosedMesh DecalProjector::Pose(const RenderView&)
{
    // Project leaves at least the flat quad behind, so an empty patch means that nothing has been
    // projected yet.
    if (const Matrix box = BoxMatrix(); _patch.Positions.empty() || box != _projectedBox) {
        _projectedBox = box;
        Project();
    }
    // The lift is multiplied on the left of the box matrix, so it is in world units and does not
    // grow with Size.
    return {&_patch, Matrix::Compose(GetTransform().Forward() * -LIFT, {}, Vector3::One()) * _projectedBox};
}

Matrix DecalProjector::BoxMatrix() const { return GetTransform().WorldMatrix() * Matrix::Compose({}, {}, Size); }

void DecalProjector::Project()
{
    _patch.Clear();
    const Bounds reach = WorldBounds();
    for (Renderer* renderer : AllEnabled()) {
        auto* ground = dynamic_cast<MeshRenderer*>(renderer);
        if (ground == nullptr || !ground->WorldBounds().Intersects(reach)) {
            continue;
        }
        for (int slot = 0; slot < ground->GetMesh()->SlotCount(); ++slot) {
            if (ground->SharedMaterial(slot).Shader == Shader::Ground) {
                ProjectOnto(*ground->GetMesh(), slot, ground->GetTransform().WorldMatrix());
            }
        }
    }
    if (_patch.Indices.empty()) {
        AddPolygon({{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}});
    }
}

void DecalProjector::ProjectOnto(const Mesh& ground, int slot, const Matrix& world)
{
    // From the mesh's own space through the world into the cube. Pose must have stored the box
    // before this runs.
    const Matrix toCube = _projectedBox.Inverse() * world;
    const auto [first, last] = ground.SlotRange(slot);
    for (std::uint32_t i = first; i < last; i += 3) {
        std::array<Vector3, 3> corners;
        Bounds bounds;
        for (std::uint32_t corner = 0; corner < 3; ++corner) {
            corners[corner] = toCube.TransformPoint(ground.Positions[ground.Indices[i + corner]]);
            bounds.Include(corners[corner]);
        }
        // The cube squeezes the box's sides to equal length, which would bend the angles, so Size
        // is multiplied back in first. A surface facing the projector head-on has a normal with z
        // = -1 and scores 1; at 0.3 the limit lies near 73 degrees.
        const Vector3 normal = Cross(Scale(corners[1] - corners[0], Size), Scale(corners[2] - corners[0], Size));
        if (bounds.Intersects(UnitCube()) && -normal.Normalized().Z >= MIN_FACING) {
            AddPolygon({corners.begin(), corners.end()});
        }
    }
}

void DecalProjector::AddPolygon(std::vector<Vector3> corners)
{
    // Two cuts for each axis, one on either side, leave only what is inside the cube.
    for (const Vector3 axis : {Vector3::Right(), Vector3::Up(), Vector3::Forward()}) {
        Clip(corners, axis);
        Clip(corners, -axis);
    }
    const auto first = static_cast<std::uint32_t>(_patch.Positions.size());
    for (const Vector3 corner : corners) {
        const std::uint32_t index = _patch.AddVertex(corner, {0, 0, -1}, {}, {corner.X + 0.5f, corner.Y + 0.5f});
        // A fan round the first corner: five corners give three triangles, and fewer than three
        // give none.
        if (index >= first + 2) {
            _patch.AddTriangle(first, index - 1, index);
        }
    }
}

} // namespace Engine
