/*
 * Reduces a cutter to one upright shape, a box whose edges are rounded on the ground by a radius,
 * so that a cylinder is just a box without width. Of adds the agents' radius and climb at once,
 * and the other methods can treat an agent as a point.
 */
#include "engine/navigation/Cut.h"

#include "engine/navigation/NavigationMarkers.h"
#include "engine/navigation/NavigationSettings.h"

namespace Engine {

Cut Cut::Of(const NavigationCutter& cutter, const NavigationSettings& settings)
{
    const Transform& transform = cutter.GetTransform();
    const Vector3 scale = Max(transform.LossyScale(), -transform.LossyScale());
    Cut cut{.Center = transform.TransformPoint(cutter.Center), .Rounding = settings.AgentRadius};
    if (cutter.Shape == NavigationCutter::Form::Box) {
        const Vector3 across = transform.Right().Flat().Normalized();
        // A right axis that points straight up flattens to nothing, so the world's takes its
        // place.
        cut.Across = across == Vector3() ? Vector3::Right() : across;
        cut.HalfExtents = Scale(cutter.Size, scale) * 0.5f;
    } else {
        cut.HalfExtents.Y = cutter.Height * scale.Y * 0.5f;
        // A radius of 0.5 at scale 2, for agents of radius 0.4, gives 1.4.
        cut.Rounding += cutter.Radius * std::max(scale.X, scale.Z);
    }
    // What an agent could step onto or off is in its way too.
    cut.HalfExtents.Y += settings.MaxClimb;
    return cut;
}

bool Cut::Contains(Vector3 point) const
{
    const Vector3 offset = point - Center;
    const Vector2 outside{std::max(std::abs(Dot(offset, Across)) - HalfExtents.X, 0.0f),
                          std::max(std::abs(Cross(offset, Across).Y) - HalfExtents.Z, 0.0f)};
    return std::abs(offset.Y) <= HalfExtents.Y && outside.SqrLength() <= Rounding * Rounding;
}

Bounds Cut::WorldBounds(float margin) const
{
    // Half the diagonal covers the box however it is turned: half extents of 3 and 4 reach 5.
    const float reach = HalfExtents.Flat().Length() + Rounding + margin;
    return Bounds::Around(Center, Vector3(reach, HalfExtents.Y, reach) * 2.0f);
}

bool Cut::Resembles(const Cut& other, float tolerance) const
{
    // A turn moves the farthest corner by the change in Across times half the diagonal.
    const float swing = Distance(Across, other.Across) * HalfExtents.Flat().Length();
    const float growth = Distance(HalfExtents, other.HalfExtents) + std::abs(Rounding - other.Rounding);
    return Distance(Center, other.Center) + swing + growth <= tolerance;
}

} // namespace Engine
