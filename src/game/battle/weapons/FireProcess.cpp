/*
 * Signals a shot whenever the fire interval has passed and shooting is allowed.
 */
#include "game/battle/weapons/FireProcess.h"

#include "engine/scene/Time.h"

namespace Game {

using namespace Engine;

namespace {

constexpr float MINUTE = 60.0f;

} // namespace

void FireProcess::SetFireRate(float shotsPerMinute)
{
    // 120 shots per minute give 0.5 seconds.
    _fireDuration = MINUTE / shotsPerMinute;
    _lastFireTime = Time::Now();
}

float FireProcess::GetFireRate() const { return MINUTE / _fireDuration; }

void FireProcess::Enabled() { _lastFireTime = Time::Now(); }

void FireProcess::Update()
{
    if (_canShoot && Time::Now() - _lastFireTime >= _fireDuration) {
        // Counts from now, so a late shot is not followed by a burst.
        _lastFireTime = Time::Now();
        TriggerFire.Invoke();
    }
}

} // namespace Game
