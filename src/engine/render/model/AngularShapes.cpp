/*
 * Builds meshes with bevelled edges: a box and an extruded outline. Box makes three vertices for
 * each corner, joins them by the bits of the corner numbers, and tapers the result last. Extrusion
 * tidies the outline and insets it by the bevel, then fills front and back with triangles and runs
 * three bands around the side.
 */
#include "engine/render/model/Shapes.h"

#include <numeric>

namespace Engine::Shapes {

namespace {

constexpr std::array<Vector3, 3> AXES{Vector3::Right(), Vector3::Up(), Vector3::Forward()};
/// A bevel reaches at most this many times its width into a sharp corner.
constexpr float MITRE_LIMIT = 2.5f;

// Scales X and Z evenly from 1 at the bottom to topScale at the top, for a box centred on Y = 0
// whose height is not 0. With height 2 and a top scale of 0.5, slope is -0.25 and the top, at rise
// 2, gets 0.5.
void Taper(Mesh& box, float height, Vector2 topScale)
{
    const Vector2 slope = (topScale - Vector2{1, 1}) / height;
    for (std::size_t i = 0; i < box.Positions.size(); ++i) {
        Vector3& point = box.Positions[i];
        Vector3& normal = box.Normals[i];
        // Needs the point before it is scaled. A side normal (1, 0, 0) at X = 1 with slope -0.25
        // becomes (1, 0.25, 0) and so leans up; a top normal has no X or Z and stays.
        normal = (normal - Vector3::Up() * (normal.X * point.X * slope.X + normal.Z * point.Z * slope.Y)).Normalized();
        const float rise = point.Y + height * 0.5f;
        point = Scale(point, {1.0f + slope.X * rise, 1.0f, 1.0f + slope.Y * rise});
    }
}

// Twice the signed area of the triangle, above 0 when a, b and c run anticlockwise.
float Turn(Vector2 a, Vector2 b, Vector2 c) { return (b.X - a.X) * (c.Y - a.Y) - (b.Y - a.Y) * (c.X - a.X); }

/// Cuts an anticlockwise outline into triangles, ear by ear.
std::vector<std::array<std::uint32_t, 3>> Triangulate(const std::vector<Vector2>& outline)
{
    std::vector<std::uint32_t> left(outline.size());
    std::iota(left.begin(), left.end(), 0U);
    const auto cornerAt = [&](std::size_t i) {
        return std::array{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
    };
    const auto isEar = [&](std::size_t i) {
        const auto corner = cornerAt(i);
        const Vector2 a = outline[corner[0]];
        const Vector2 b = outline[corner[1]];
        const Vector2 c = outline[corner[2]];
        // An ear bulges outwards and holds no other remaining corner, not even on its edge.
        // Corners are compared by position, so a point met twice does not block itself.
        return Turn(a, b, c) > 0.0f && std::ranges::none_of(left, [&](std::uint32_t other) {
                   const Vector2 p = outline[other];
                   return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 && Turn(c, a, p) >= 0;
               });
    };

    std::vector<std::array<std::uint32_t, 3>> triangles;
    while (left.size() >= 3) {
        // An outline that crosses itself may have no ear; its last corner goes then.
        std::size_t ear = 0;
        while (ear + 1 < left.size() && !isEar(ear)) {
            ++ear;
        }
        triangles.push_back(cornerAt(ear));
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(ear));
    }
    return triangles;
}

Vector3 At(Vector2 point, float z) { return {point.X, point.Y, z}; }

} // namespace

Mesh Box(Vector3 size, float bevel, Vector2 topScale)
{
    // A wider bevel would push the edges of a face past each other.
    bevel = std::min(bevel, std::min({size.X, size.Y, size.Z}) * 0.5f);
    // Each corner has a vertex for each of its faces. The bevels between them then shade as if they were round.
    Mesh box;
    for (unsigned corner = 0; corner < 8; ++corner) {
        const Vector3 signs{corner & 1U ? 1.0f : -1.0f, corner & 2U ? 1.0f : -1.0f, corner & 4U ? 1.0f : -1.0f};
        for (const Vector3 axis : AXES) {
            // Pulled in by the bevel along the two other axes: at size 2 and bevel 0.1, an X face
            // has a vertex at (1, 0.9, 0.9).
            box.AddVertex(Scale(signs, size * 0.5f - (Vector3::One() - axis) * bevel), Scale(signs, axis));
        }
    }
    const auto vertex = [](unsigned corner, unsigned axis) { return corner * 3 + axis; };
    for (unsigned corner = 0; corner < 8; ++corner) {
        AddFacing(box, vertex(corner, 0), vertex(corner, 1), vertex(corner, 2));
        for (unsigned axis = 0; axis < 3; ++axis) {
            const unsigned u = (axis + 1) % 3;
            const unsigned v = (axis + 2) % 3;
            // Only a corner with both other bits clear starts a face, so each of the six is made
            // once. The edges below likewise start from the end whose bit is clear.
            if ((corner & ~(1U << axis)) == 0) {
                AddFacing(box, vertex(corner, axis), vertex(corner | 1U << u, axis),
                          vertex(corner | 1U << u | 1U << v, axis), vertex(corner | 1U << v, axis));
            }
            if (const unsigned other = corner | 1U << axis; other != corner) {
                AddFacing(box, vertex(corner, u), vertex(other, u), vertex(other, v), vertex(corner, v));
            }
        }
    }
    Taper(box, size.Y, topScale);
    return box;
}

Mesh Extrusion(std::vector<Vector2> outline, float depth, float bevel)
{
    // Repeated points would make edges without a direction.
    outline.erase(std::unique(outline.begin(), outline.end()), outline.end());
    if (outline.size() > 1 && outline.front() == outline.back()) {
        outline.pop_back();
    }
    // edgeNormal points outwards only on an anticlockwise outline, and Triangulate needs one too.
    if (SignedArea(outline) < 0.0f) {
        std::ranges::reverse(outline);
    }
    const std::size_t count = outline.size();
    const auto edgeNormal = [&](std::size_t i) {
        const Vector2 along = (outline[(i + 1) % count] - outline[i % count]).Normalized();
        return Vector2{along.Y, -along.X};
    };
    std::vector<Vector2> inset(count);
    for (std::size_t i = 0; i < count; ++i) {
        const Vector2 outward = (edgeNormal(i) + edgeNormal(i + count - 1)).Normalized();
        // Moves both edges in by the bevel: at a right angle the dot product is 0.707, so a bevel
        // of 0.1 goes 0.141 along the diagonal.
        inset[i] = outline[i] - outward * (bevel / std::max(Dot(outward, edgeNormal(i)), 1.0f / MITRE_LIMIT));
    }
    const float face = depth * 0.5f;
    // At depth 1 and bevel 0.1 the wall ends at 0.4; a bevel of half the depth or more leaves no
    // wall.
    const float wall = std::max(face - bevel, 0.0f);

    Mesh mesh;
    // The inset keeps the outline's corner order, so these indices fit it as well.
    const auto triangles = Triangulate(outline);
    for (const float side : {1.0f, -1.0f}) {
        const auto first = static_cast<std::uint32_t>(mesh.Positions.size());
        for (const Vector2 point : inset) {
            mesh.AddVertex(At(point, face * side), {0, 0, side});
        }
        for (const auto& [a, b, c] : triangles) {
            AddFacing(mesh, first + a, first + b, first + c);
        }
    }
    for (std::size_t i = 0; i < count; ++i) {
        // One end of the edge, from the front face over the wall to the back. A blade's two bevels are flat.
        const auto addEnd = [&](std::size_t point, Vector2 outward) {
            const auto normal = [&](float side, bool isOnFace) {
                return wall == 0.0f ? At(outward, side).Normalized() : isOnFace ? At({}, side) : At(outward, 0);
            };
            const std::uint32_t first = mesh.AddVertex(At(inset[point], face), normal(1, true));
            mesh.AddVertex(At(outline[point], wall), normal(1, false));
            mesh.AddVertex(At(outline[point], -wall), normal(-1, false));
            mesh.AddVertex(At(inset[point], -face), normal(-1, true));
            return first;
        };
        const std::uint32_t start = addEnd(i, CornerNormal(edgeNormal(i), edgeNormal(i + count - 1)));
        const std::uint32_t end = addEnd((i + 1) % count, CornerNormal(edgeNormal(i), edgeNormal(i + 1)));
        // Band 0 is the front bevel, 1 the wall and 2 the back bevel.
        for (std::uint32_t band = 0; band < 3; ++band) {
            AddFacing(mesh, start + band, end + band, end + band + 1, start + band + 1);
        }
    }
    return mesh;
}

} // namespace Engine::Shapes
