/*
 * Two ways lead to the same Despawn: the particle system's stop signal, connected once at
 * creation, or a timer begun anew at each enabling.
 */
#include "torvelin/decoration/ParticleDespawner.h"

#include "engine/effects/ParticleSystem.h"
#include "engine/scene/Pool.h"

using namespace Engine;

namespace Torvelin {

bool ParticleDespawner::IsStopActionSetToCallback() const
{
    return GetComponent<ParticleSystem>()->StopAction == ParticleStopAction::Callback;
}

void ParticleDespawner::Created()
{
    // Read only here for the signal, so switching DespawnOn to ParticleStop after creation
    // connects nothing.
    if (DespawnOn == StopType::ParticleStop) {
        GetComponent<ParticleSystem>()->OnStopped.Connect(*this, &ParticleDespawner::Despawn);
    }
}

void ParticleDespawner::Enabled()
{
    // An earlier use's timer must not cut this one short.
    _timer.Kill();
    if (DespawnOn == StopType::TimeAfterSpawn) {
        _timer = Tweens::DelayedCall(*this, Time, [this] { Despawn(); });
    }
}

void ParticleDespawner::Despawn() { Pool::Despawn(GetObject()); }

} // namespace Torvelin
