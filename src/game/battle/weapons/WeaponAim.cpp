/*
 * Eases the rig's aim weights towards full or zero each frame and moves this object onto the
 * closest enemy, once Initial has recorded the full weights.
 */
#include "game/battle/weapons/WeaponAim.h"

#include "engine/animation/RigConstraints.h"
#include "engine/core/Math.h"
#include "engine/scene/Time.h"
#include "game/battle/actors/ActorHealth.h"
#include "game/battle/detection/EnemyDetector.h"
#include "game/battle/movement/IMovableActor.h"

namespace Game {

using namespace Engine;

void WeaponAim::Started() { _movement = GetComponentInParent<IMovableActor>(); }

void WeaponAim::Initial()
{
    _isInitialized = true;
    _aimWeights.clear();
    for (const Ref<MultiAimConstraint>& constraint : AimConstraints) {
        _aimWeights.push_back(Detector ? constraint->Weight : 0.0f);
    }
}

void WeaponAim::Update()
{
    if (!_isInitialized || !Detector) {
        return;
    }
    const Ref<ActorHealth> enemy = Detector->ClosestEnemy;
    // Without a movement component the aim stays on even when there is no enemy, hence the second
    // check below.
    const bool isAiming = !_movement || (enemy && !_movement->IsMoving());
    // At 60 frames a second this is 0.25, so a weight heading from 0 to 1 reaches 0.25, then
    // 0.4375.
    const float blend = Time::Delta() * ANIMATION_SMOOTH_TIME;
    for (std::size_t i = 0; i < _aimWeights.size(); ++i) {
        float& weight = AimConstraints.at(i)->Weight;
        weight = Lerp(weight, isAiming ? _aimWeights[i] : 0.0f, blend);
    }
    if (isAiming && enemy) {
        GetTransform().SetPosition(enemy->GetTransform().Position() + AimFollowOffset);
    }
}

} // namespace Game
