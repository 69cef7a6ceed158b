/*
 * Shows the hint once the fighter has stood for STALL_SECONDS beside a resource it does not face.
 * Update adds up the time while IsBesideResourceOutOfView holds, and one frame without it clears
 * the sum and hides the hint.
 */
#include "game/battle/gathering/FacingHint.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Time.h"
#include "game/battle/detection/EnemyDetector.h"
#include "game/battle/gathering/ResourceDetector.h"
#include "game/battle/movement/IMovableActor.h"

using namespace Engine;

namespace Game {

void FacingHint::Started() { _movement = GetComponentInParent<IMovableActor>(); }

void FacingHint::Update()
{
    // With frames of 0.25 seconds the hint appears on the fourth in a row.
    _stalledSeconds = IsBesideResourceOutOfView() ? _stalledSeconds + Time::Delta() : 0.0f;
    const bool isShown = _stalledSeconds >= STALL_SECONDS;
    if (Hint->IsActiveSelf() != isShown) {
        Hint->SetActive(isShown);
    }
}

void FacingHint::Disabled()
{
    _stalledSeconds = 0.0f;
    if (Hint) {
        Hint->SetActive(false);
    }
}

bool FacingHint::IsBesideResourceOutOfView() const
{
    const bool isFighting =
        EnemyDetectorRef->GetObject().IsActiveInHierarchy() && !EnemyDetectorRef->EnemiesInRange.empty();
    // Without an IMovableActor above this object the fighter counts as standing still. A resource
    // already in range means the tool has something to hit, so no hint is needed.
    if ((_movement && _movement->IsMoving()) || isFighting || !Detector->ResourcesInRange.empty()) {
        return false;
    }
    for (const Ref<Collider>& collider : Detector->GetCollidersBuffer()) {
        // A gathered resource or an opened chest switches its collider off.
        if (!collider || !collider->IsActiveAndEnabled() || !collider->GetComponent<IGatheringResource>()) {
            continue;
        }
        const Vector3 position = collider->GetTransform().Position();
        // One resource that is level with the fighter but not in front is enough; those on another
        // level are passed over.
        if (Detector->IsLevelWith(position) && !Detector->IsInFront(position)) {
            return true;
        }
    }
    return false;
}

} // namespace Game
