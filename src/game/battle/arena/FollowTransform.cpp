/*
 * Moves and turns its object to match a target that is looked up afresh each frame, so a changed
 * reference takes effect at the next update.
 */
#include "game/battle/arena/FollowTransform.h"

#include "torvelin/values/ReferenceValues.h"

namespace Game {

using namespace Engine;

void FollowTransform::Update()
{
    // A TargetRef with an empty value does not fall back to Target: the object then stays as it
    // is.
    const Ref<Transform> target = TargetRef ? TargetRef->Value() : Target;
    if (!target) {
        return;
    }
    if (FollowPosition) {
        GetTransform().SetPosition(target->Position() + (UseLocalOffset ? target->TransformDirection(Offset) : Offset));
    }
    if (FollowRotation) {
        GetTransform().SetRotation(target->Rotation());
    }
}

} // namespace Game
