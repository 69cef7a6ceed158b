/*
 * Varies decorations at random, by leaving one child active or by replacing chosen rotation angles
 * with drawn ones.
 */
#include "torvelin/decoration/RandomVariants.h"

#include "engine/core/Random.h"

using namespace Engine;

namespace Torvelin {

void RandomChildOnEnable::Enabled()
{
    const std::vector<Transform*> children = GetTransform().Children();
    if (children.empty()) {
        return;
    }
    const Transform* chosen = Random::Pick(children);
    for (Transform* child : children) {
        child->GetObject().SetActive(child == chosen);
    }
}

void RandomRotation::Enabled()
{
    if (RandomizeOnEnable) {
        Randomize();
    }
}

void RandomRotation::Randomize()
{
    const Vector3 current = GetTransform().Rotation().EulerAngles();
    // An axis that is not chosen keeps its present Euler angle.
    const Vector3 angles{X ? DrawAngle() : current.X, Y ? DrawAngle() : current.Y, Z ? DrawAngle() : current.Z};
    GetTransform().SetRotation(Quaternion::Euler(angles));
}

// Rounds the draw down to a whole step: with 90, a draw of 200 gives 90 * floor(2.22) = 180. A
// step of 0 keeps the raw draw and avoids the division.
float RandomRotation::DrawAngle() const
{
    const float angle = Random::Range(0.0f, 360.0f);
    const auto step = static_cast<float>(Sensitivity);
    return Sensitivity == 0 ? angle : step * std::floor(angle / step);
}

} // namespace Torvelin
