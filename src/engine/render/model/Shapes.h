#pragma once

#include "engine/render/Mesh.h"

#include <span>

/// The simple shapes that models are made of: positions, normals and triangles. Round ones stand along y.
namespace Engine::Shapes {

Mesh Box(Vector3 size, float bevel, Vector2 topScale);
/// The outline lies in x and y, either way round; the depth is centred on z = 0.
Mesh Extrusion(std::vector<Vector2> outline, float depth, float bevel);

/// Of radius 1, down to `arc` degrees from the top.
Mesh Sphere(float arc, int sides);
// These two run from y = 0 to `height`, with the radii at the bottom and the top.
Mesh Capsule(Vector2 radii, float height, int sides);
Mesh Cylinder(Vector2 radii, float height, float bevel, int sides);
Mesh Torus(float ringRadius, float tubeRadius, float arc, int sides);
/// Turns (radius, y) points about the y axis.
Mesh Lathe(std::vector<Vector2> outline, int sides);
/// A smooth hose with rounded ends.
Mesh Tube(std::span<const Vector3> path, std::span<const float> radii, int sides);

/// Outlines that turn by more than this many degrees keep a sharp edge there.
inline constexpr float CREASE_ANGLE = 50.0f;

/// The normal at an end of a segment: shared with the neighbouring segment, unless they meet in a crease.
Vector2 CornerNormal(Vector2 own, Vector2 neighbour);
/// Twice the area of a closed outline; positive when it runs anticlockwise.
float SignedArea(std::span<const Vector2> outline);
/// Adds a triangle wound to face the way its normals point, unless two of its corners coincide.
void AddFacing(Mesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c);
/// The same for four corners in order round a quad.
void AddFacing(Mesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);

} // namespace Engine::Shapes
