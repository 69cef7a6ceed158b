/*
 * Builds the flat meshes of the particle shapes, each when it is first asked for, and keeps them
 * for later calls. Round and starry shapes are made of circles of vertices joined by bands, the
 * angular ones of rectangles. Soft edges come from the alpha of the vertices, which is blended
 * across each triangle.
 */
#include "engine/effects/ParticleShapes.h"

#include "engine/core/Static.h"
#include "engine/render/Mesh.h"

#include <map>

namespace Engine {

namespace {

/// One circle of a shape's vertices. Every second corner is drawn in to `Notch` of the radius, which makes a star.
struct Circle {
    float Radius = 0.5f;
    float Alpha = 1.0f;
    float Notch = 1.0f;
};

/// Joins each circle to the next with a band of triangles.
Mesh Concentric(std::uint32_t corners, std::initializer_list<Circle> circles)
{
    Mesh mesh;
    for (const Circle& circle : circles) {
        const auto first = static_cast<std::uint32_t>(mesh.Positions.size());
        for (std::uint32_t i = 0; i < corners; ++i) {
            const float angle = 2.0f * PI * static_cast<float>(i) / static_cast<float>(corners);
            // Odd corners are the ones drawn in, so a star needs an even count: 10 corners make
            // five points.
            const float radius = circle.Radius * (i % 2 == 0 ? 1.0f : circle.Notch);
            mesh.Positions.emplace_back(radius * std::sin(angle), radius * std::cos(angle), 0.0f);
            mesh.Colors.push_back(Color::White().WithAlpha(circle.Alpha));
        }
        // The first circle has nothing inside it to join to, and so adds vertices but no
        // triangles.
        for (std::uint32_t i = 0; first > 0 && i < corners; ++i) {
            const std::uint32_t next = (i + 1) % corners;
            // The previous circle's vertices lie just before this one's. With 12 corners, the
            // second circle starts at 12 and its first corner gives (0, 12, 13) and (0, 13, 1);
            // the last wraps round to (11, 23, 12).
            mesh.AddTriangle(first - corners + i, first + i, first + next);
            // When the inner circle is a point, its corners coincide and the second triangle would
            // have no area. Looking one element back is valid because an initializer_list is
            // contiguous and the first circle never gets here.
            if ((&circle - 1)->Radius > 0.0f) {
                mesh.AddTriangle(first - corners + i, first + next, first - corners + next);
            }
        }
    }
    return mesh;
}

void AddRectangle(Mesh& mesh, Vector2 center, Vector2 size)
{
    const auto first = static_cast<std::uint32_t>(mesh.Positions.size());
    for (const Vector2 corner : {Vector2{-1, -1}, Vector2{-1, 1}, Vector2{1, 1}, Vector2{1, -1}}) {
        const Vector2 point = center + Scale(corner, size) * 0.5f;
        mesh.Positions.emplace_back(point.X, point.Y, 0.0f);
        mesh.Colors.push_back(Color::White());
    }
    mesh.AddTriangle(first, first + 1, first + 2);
    mesh.AddTriangle(first, first + 2, first + 3);
}

Mesh Make(ParticleShape shape)
{
    constexpr Circle CENTER{0.0f};
    constexpr float THIRD = 1.0f / 3.0f;
    Mesh mesh;
    switch (shape) {
    case ParticleShape::Glow:
        return Concentric(12, {CENTER, {0.22f, 0.5f}, {0.5f, 0.0f}});
    case ParticleShape::Disc:
        return Concentric(12, {CENTER, {}});
    case ParticleShape::Ring:
        // There is no centre circle, which leaves the hole open. Alpha climbs from 0 at 0.34 to 1
        // at 0.47, then drops to 0.6 at the rim.
        return Concentric(28, {{0.34f, 0.0f}, {0.47f}, {0.5f, 0.6f}});
    case ParticleShape::Star:
        return Concentric(10, {CENTER, {.Notch = 0.48f}});
    case ParticleShape::Spark:
        return Concentric(8, {CENTER, {.Notch = 0.28f}});
    case ParticleShape::Square:
        AddRectangle(mesh, {}, {1, 1});
        break;
    case ParticleShape::Plus:
        // The three parts touch without overlapping, as an overlap would blend twice and show. The
        // bar ends at y = 1/6, where the upper square begins.
        AddRectangle(mesh, {}, {1, THIRD});
        AddRectangle(mesh, {0, THIRD}, {THIRD, THIRD});
        AddRectangle(mesh, {0, -THIRD}, {THIRD, THIRD});
        break;
    }
    return mesh;
}

Static<std::map<ParticleShape, Mesh>> meshes;

} // namespace

const Mesh& MeshOf(ParticleShape shape)
{
    if (!meshes->contains(shape)) {
        meshes->emplace(shape, Make(shape));
    }
    // References into a std::map stay valid while other shapes are added, so callers may hold on
    // to the mesh.
    return meshes->at(shape);
}

} // namespace Engine
