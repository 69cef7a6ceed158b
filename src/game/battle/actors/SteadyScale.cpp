/*
 * Sets its scale to the reciprocal of its parent's X scale, so 1.25 gives 0.8; the parent must
 * exist and have a nonzero scale.
 */
#include "game/battle/actors/SteadyScale.h"

namespace Game {

void SteadyScale::LateUpdate()
{
    const float scale = 1.0f / GetTransform().Parent()->LocalScale().X;
    if (scale != GetTransform().LocalScale().X) {
        GetTransform().SetLocalScale(scale);
    }
}

} // namespace Game
