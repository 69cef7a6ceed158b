/*
 * Rebuilds a ribbon mesh for every view, because its width must lie across the line of sight.
 * WorldBounds and Pose both read the points through WorldPoint, and fewer than two points give
 * empty bounds.
 */
#include "engine/render/LineRenderer.h"

namespace Engine {

Bounds LineRenderer::WorldBounds()
{
    Bounds bounds;
    for (std::size_t i = 0; Positions.size() > 1 && i < Positions.size(); ++i) {
        bounds.Include(Bounds::Around(WorldPoint(i), Vector3::One() * std::max(StartWidth, EndWidth)));
    }
    return bounds;
}

PosedMesh LineRenderer::Pose(const RenderView& view)
{
    _ribbon.Clear();
    const std::size_t last = Positions.size() - 1;
    for (std::size_t i = 0; i < Positions.size(); ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(last);
        const Vector3 point = WorldPoint(i);
        // The chord between both neighbours, so that a bend is shared evenly; an end point has one
        // neighbour and uses itself as the other.
        const Vector3 along = WorldPoint(std::min(i + 1, last)) - WorldPoint(i == 0 ? 0 : i - 1);
        const Vector3 sight = (point - view.Position).Normalized();
        const Vector3 across = Cross(sight, along).Normalized() * (Lerp(StartWidth, EndWidth, t) * 0.5f);
        const Color color = Lerp(StartColor, EndColor, t);
        const std::uint32_t lower = _ribbon.AddVertex(point - across, -sight, color, {t, 0});
        const std::uint32_t upper = _ribbon.AddVertex(point + across, -sight, color, {t, 1});
        if (i > 0) {
            // Vertices come in pairs, so at i = 1 the triangles are 0, 1, 3 and 0, 3, 2.
            _ribbon.AddTriangle(lower - 2, upper - 2, upper);
            _ribbon.AddTriangle(lower - 2, upper, lower);
        }
    }
    return {&_ribbon};
}

Vector3 LineRenderer::WorldPoint(std::size_t index) const
{
    return UseWorldSpace ? Positions[index] : GetTransform().TransformPoint(Positions[index]);
}

} // namespace Engine
