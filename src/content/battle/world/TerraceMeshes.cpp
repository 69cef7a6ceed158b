/*
 * Builds the terraces from flat faces, the sides and lip in one mesh, the tops and ramps in
 * another. Every face goes through AddFace, which gives it vertices and a normal of its own, so
 * edges stay hard and the order of corners decides which way it looks. The two meshes meet at the
 * outline drawn in by LIP_WIDTH, and changing that inset in one of them alone would open a gap or
 * an overlap.
 */
#include "content/battle/world/TerraceMeshes.h"

#include "content/battle/world/ArenaSkin.h"
#include "engine/render/Mesh.h"

#include <array>
#include <span>

using namespace Engine;

namespace Content {

namespace {

constexpr float LIP_HEIGHT = 0.24f;
constexpr float LIP_WIDTH = 0.45f;
constexpr float LIP_OVERHANG = 0.12f;
constexpr int PLANK_COUNT = 6;
constexpr float ODD_PLANK_SHADE = 0.9f;
constexpr float RAIL_SHARE = 0.07f;

/// A flat face. Its corners run clockwise as seen from the front.
void AddFace(Mesh& mesh, std::span<const Vector3> corners, Color color)
{
    // Taken at the first corner, so there must be at least three corners, and the first must not
    // lie on a line with its two neighbours.
    const Vector3 normal = Cross(corners[1] - corners[0], corners.back() - corners[0]).Normalized();
    const auto first = static_cast<std::uint32_t>(mesh.Positions.size());
    for (const Vector3 corner : corners) {
        const std::uint32_t index = mesh.AddVertex(corner, normal, color);
        // A fan from the first corner, which suits convex faces: four corners give the triangles
        // 0-1-2 and 0-2-3.
        if (index >= first + 2) {
            mesh.AddTriangle(first, index - 1, index);
        }
    }
}

void AddCliff(Mesh& mesh, const Terrace& terrace, const ArenaSkin& skin)
{
    std::vector<Vector3> below = terrace.Outline(0, 0);
    // Joins the ring reached last to a new one, which then becomes the ring below. The calls must
    // therefore run from the floor up, and each outline needs the same number of points.
    const auto climbTo = [&](float growth, float height, Color color) {
        std::vector<Vector3> above = terrace.Outline(growth, height);
        for (std::size_t i = 0; i < above.size(); ++i) {
            const std::size_t next = (i + 1) % above.size();
            AddFace(mesh, std::array{below[i], below[next], above[next], above[i]}, color);
        }
        below = std::move(above);
    };
    // For a height of 2 the rings lie at 0, 0.88, 1.76, 1.82, 2 and 2. A terrace must be taller
    // than the lip, or its sides would fold below the floor.
    const float underLip = terrace.Height - LIP_HEIGHT;
    climbTo(0, underLip / 2, skin.TerraceSide.Rim);
    climbTo(0, underLip, skin.TerraceSide.Fill);
    climbTo(LIP_OVERHANG, underLip + LIP_HEIGHT / 4, skin.TerraceTop.Rim);
    climbTo(0, terrace.Height, skin.TerraceTop.Rim);
    // Goes inwards without climbing: the flat rim round the top face.
    climbTo(-LIP_WIDTH, terrace.Height, skin.TerraceTop.Rim);
}

void AddRamp(Mesh& mesh, const Ramp& ramp, const ArenaSkin& skin)
{
    const std::array<Vector3, 4> corners = ramp.Corners();
    // `across` runs from corner 0 to corner 1, and `up` from that low edge to the high one between
    // corners 3 and 2.
    const auto at = [&](float across, float up) {
        return Lerp(Lerp(corners[0], corners[1], across), Lerp(corners[3], corners[2], across), up);
    };
    const auto addBoard = [&](float left, float right, float from, float to, Color color) {
        AddFace(mesh, std::array{at(left, from), at(left, to), at(right, to), at(right, from)}, color);
    };
    for (int plank = 0; plank < PLANK_COUNT; ++plank) {
        const float from = static_cast<float>(plank) / PLANK_COUNT;
        // The planks fill the width between the rails, from 0.07 to 0.93, and each takes a sixth
        // of the length.
        addBoard(RAIL_SHARE, 1 - RAIL_SHARE, from, from + 1.0f / PLANK_COUNT,
                 Shaded(skin.Planks.Fill, plank % 2 == 0 ? 1.0f : ODD_PLANK_SHADE));
    }
    addBoard(0, RAIL_SHARE, 0, 1, skin.Planks.Rim);
    addBoard(1 - RAIL_SHARE, 1, 0, 1, skin.Planks.Rim);
    // The triangles that close the ramp's sides down to the floor. Their corners run in opposite
    // orders so that both look outwards.
    AddFace(mesh, std::array{corners[0], corners[3].Flat(), corners[3]}, skin.Planks.Rim);
    AddFace(mesh, std::array{corners[1], corners[2], corners[2].Flat()}, skin.Planks.Rim);
}

} // namespace

Mesh BuildCliffMesh(const ArenaLayout& layout, const ArenaSkin& skin)
{
    Mesh mesh;
    for (const Terrace& terrace : layout.Terraces) {
        AddCliff(mesh, terrace, skin);
    }
    return mesh;
}

Mesh BuildTerraceMesh(const ArenaLayout& layout, const ArenaSkin& skin)
{
    Mesh mesh;
    for (const Terrace& terrace : layout.Terraces) {
        AddFace(mesh, terrace.Outline(-LIP_WIDTH, terrace.Height), skin.TerraceTop.Fill);
        for (const Ramp& ramp : terrace.Ramps) {
            AddRamp(mesh, ramp, skin);
        }
    }
    return mesh;
}

} // namespace Content
