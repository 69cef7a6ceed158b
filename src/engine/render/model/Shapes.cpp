/*
 * Settles shading and winding for the shape builders: outlines get their corner normals and
 * direction here, and triangles are turned to agree with their vertex normals.
 */
#include "engine/render/model/Shapes.h"

namespace Engine::Shapes {

Vector2 CornerNormal(Vector2 own, Vector2 neighbour)
{
    return Dot(own, neighbour) > std::cos(CREASE_ANGLE * DEG_TO_RAD) ? (own + neighbour).Normalized() : own;
}

float SignedArea(std::span<const Vector2> outline)
{
    float area = 0.0f;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vector2 next = outline[(i + 1) % outline.size()];
        area += outline[i].X * next.Y - next.X * outline[i].Y;
    }
    return area;
}

void AddFacing(Mesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c)
{
    const std::vector<Vector3>& points = mesh.Positions;
    if (points[a] == points[b] || points[b] == points[c] || points[c] == points[a]) {
        return;
    }
    if (Dot(mesh.AreaNormal(a, b, c), mesh.Normals[a] + mesh.Normals[b] + mesh.Normals[c]) < 0.0f) {
        std::swap(b, c);
    }
    mesh.AddTriangle(a, b, c);
}

void AddFacing(Mesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d)
{
    // Split along a-c. Where b and c coincide, as at a pole, this triangle is dropped and the
    // second one fills the gap alone.
    AddFacing(mesh, a, b, c);
    AddFacing(mesh, a, c, d);
}

} // namespace Engine::Shapes
