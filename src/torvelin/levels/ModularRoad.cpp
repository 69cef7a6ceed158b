/*
 * Scales the middle and depth pieces from the model's original size to the wanted one, then places
 * the three side pairs at the road's edges and shows the chosen pair.
 */
#include "torvelin/levels/ModularRoad.h"

using namespace Engine;

namespace Torvelin {

namespace {

/// The depth piece reaches under both sides.
constexpr float SIDES_WIDTH = 1.0f;

} // namespace

void ModularRoad::Apply()
{
    const float stretch = Length / ORIGINAL_ROAD_LENGTH;
    MiddlePart->GetTransform().SetLocalScale({Width / ORIGINAL_ROAD_WIDTH, 1, stretch});
    DepthPiece->SetActive(HasDepth);
    // The sides do not widen with the road, so their width is added to both terms: a width of 12
    // gives 13 / 7, about 1.86, and not 2.
    DepthPiece->GetTransform().SetLocalScale({(Width + SIDES_WIDTH) / (ORIGINAL_ROAD_WIDTH + SIDES_WIDTH), 1, stretch});
    ArrangeSides(SideType::Curb, *CurbSideL, *CurbSideR);
    ArrangeSides(SideType::Radial, *RadialSideL, *RadialSideR);
    ArrangeSides(SideType::Straight, *StraightSideL, *StraightSideR);
}

void ModularRoad::ArrangeSides(SideType type, SceneObject& left, SceneObject& right) const
{
    const Vector3 scale{1, 1, Length / ORIGINAL_ROAD_LENGTH};
    left.GetTransform().SetLocalScale(scale);
    right.GetTransform().SetLocalScale(scale);
    left.GetTransform().SetLocalPosition({-0.5f * Width, 0, 0});
    right.GetTransform().SetLocalPosition({0.5f * Width, 0, 0});
    Require(left.Parent(), "the parent of the road's sides").SetActive(type == Side);
}

} // namespace Torvelin
