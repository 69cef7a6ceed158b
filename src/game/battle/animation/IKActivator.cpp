#include "game/battle/animation/IKActivator.h"

#include "engine/animation/Rig.h"
#include "engine/core/Math.h"
#include "engine/scene/Time.h"
#include "game/battle/animation/LocomotionAnimations.h"

namespace Game {

using namespace Engine;

namespace {

/// The share of the remaining way gone in a second.
constexpr float BLEND_SPEED = 8.0f;

} // namespace

void IKActivator::Created() { _rig = GetComponent<Rig>(); }

void IKActivator::Update()
{
    const bool isOn = (Animator->CurrentState | ActiveState) == ActiveState;
    _rig->Weight = Lerp(_rig->Weight, isOn ? 1.0f : 0.0f, Time::Delta() * BLEND_SPEED);
}

} // namespace Game
