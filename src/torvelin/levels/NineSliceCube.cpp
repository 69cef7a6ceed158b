/*
 * Moves the eight corner bones onto the faces of a box of the wanted size, then fits the collider
 * to it. The bevel is a separate choice that only switches between three models.
 */
#include "torvelin/levels/NineSliceCube.h"

#include "engine/physics/Collider.h"

using namespace Engine;

namespace Torvelin {

namespace {

// Sets one coordinate and keeps the other two, so a corner gets its place from three calls, in
// whatever order they come.
void Place(const NineSliceCube::Side& side, float Vector3::*axis, float coordinate)
{
    for (const NineSliceCube::Bone& bone : side) {
        Vector3 position = bone->LocalPosition();
        position.*axis = coordinate;
        bone->SetLocalPosition(position);
    }
}

} // namespace

void NineSliceCube::UpdateBonePositions()
{
    const Vector3 half = Size * 0.5f;
    Place(GetLeftBones(), &Vector3::X, -half.X);
    Place(GetRightBones(), &Vector3::X, half.X);
    Place(GetFrontBones(), &Vector3::Z, half.Z);
    Place(GetBackBones(), &Vector3::Z, -half.Z);
    Place(GetUpBones(), &Vector3::Y, Size.Y);
    Place(GetDownBones(), &Vector3::Y, 0.0f);

    auto& collider = GetObject().GetOrAdd<BoxCollider>();
    // The box starts at height 0, so a height of 4 puts the centre at 2.
    collider.SetCenter({0, half.Y, 0});
    collider.SetSize(Size);
}

void NineSliceCube::ApplyBevelSize()
{
    Small->SetActive(BevelType == BevelSize::Small);
    Medium->SetActive(BevelType == BevelSize::Medium);
    Large->SetActive(BevelType == BevelSize::Large);
}

} // namespace Torvelin
