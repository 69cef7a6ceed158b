#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Torvelin {

/// Returns the particle effect on its object to the pool when it is over.
class ParticleDespawner final : public Engine::Component {
public:
    enum class StopType { ParticleStop, TimeAfterSpawn };

    StopType DespawnOn = StopType::ParticleStop;
    float Time = 0.0f; ///< Seconds of real time, for TimeAfterSpawn.

    /// An authoring check: ParticleStop needs a particle system that reports its stop.
    bool IsStopActionSetToCallback() const;

private:
    void Created() override;
    void Enabled() override;

    void Despawn();

    Engine::Tween _timer;
};

} // namespace Torvelin
