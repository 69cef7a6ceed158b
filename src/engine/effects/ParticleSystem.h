#pragma once

#include "engine/core/Bounds.h"
#include "engine/core/Signal.h"
#include "engine/effects/ParticleEffect.h"
#include "engine/scene/Component.h"

namespace Engine {

/// What a particle system does when its last particle is gone.
enum class ParticleStopAction { None, Callback, Disable, Destroy };

/// One particle as it stands now, in the world.
struct Particle {
    Vector3 Position;
    Vector3 Velocity;
    float Size = 0.0f;
    float Roll = 0.0f; ///< Degrees.
    Vector3 TumbleAxis;
    Engine::Color Color;
};

/// Plays a ParticleEffect at its object, on game time. Particles are not simulated: each is a function of its number
/// and its age, worked out when it is drawn, so a system that nobody sees costs only a clock.
class ParticleSystem final : public Component {
public:
    const ParticleEffect* Effect = nullptr;
    bool PlaysOnEnable = true;
    Color Tint = Color::White();
    ParticleStopAction StopAction = ParticleStopAction::None;
    /// Fires when the last particle is gone, if StopAction is Callback.
    Signal<> OnStopped;

    // Each also acts on the systems below this one.
    /// From the beginning.
    void Play();
    /// Emits no more; the living particles play out.
    void Stop();

    /// Emitting, or with particles left.
    bool IsPlaying() const { return _isPlaying; }
    void ForEachParticle(const ParticleLayer& layer, const std::function<void(const Particle&)>& visit) const;
    /// A box round everything the effect can reach; empty while it does not play.
    Bounds WorldBounds() const;

    int Order() const override { return -10; }

private:
    /// Where the emitter was at one moment.
    struct Waypoint {
        float Time = 0.0f;
        Vector3 Position;
    };

    void Created() override;
    void Enabled() override;
    void Disabled() override;
    void LateUpdate() override;

    void Restart();
    void Finish();
    float LastDeath() const;
    Vector3 EmitterAt(float time) const;
    std::optional<Particle> Evaluate(const ParticleLayer& layer, int number, float birth) const;

    bool _isPlaying = false;
    float _time = 0.0f;
    float _emitsUntil = 0.0f;
    std::uint64_t _seed = 0;
    float _reach = 0.0f;       ///< How far from the emitter a particle can show.
    float _trailLength = 0.0f; ///< Seconds for which a waypoint matters.
    std::vector<Waypoint> _trail;
};

} // namespace Engine
