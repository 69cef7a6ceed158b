/*
 * Slides the IK target between two local positions by the weight of blend shape 0.
 */
#include "game/battle/animation/BowIKAnimation.h"

#include "engine/core/Math.h"
#include "engine/render/MeshRenderer.h"

namespace Game {

void BowIKAnimation::Update()
{
    if (IKTargetPositions.empty()) {
        return;
    }
    // Weights run to 100, so 25 puts the target a quarter of the way. A list that is not empty
    // needs two positions, or at(1) throws.
    const float draw = SkinnedMeshRenderer->GetBlendShapeWeight(0) / 100.0f;
    IKTarget->SetLocalPosition(Engine::Lerp(IKTargetPositions[0], IKTargetPositions.at(1), draw) + LocalOffset);
}

} // namespace Game
