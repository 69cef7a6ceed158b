/*
 * Plays an effect by running a clock and computing particles from it on demand. Restart zeroes the
 * clock and picks a new seed; LateUpdate advances it, records the emitter's path for layers that
 * stay behind, and finishes once the last particle must be dead. ForEachParticle finds the numbers
 * that may be alive, and Evaluate rebuilds each from seed, layer and number, so a particle gets
 * the same random values in every frame.
 */
#include "engine/effects/ParticleSystem.h"

#include "engine/core/Random.h"
#include "engine/core/Static.h"
#include "engine/effects/ParticleRenderer.h"
#include "engine/scene/Time.h"

namespace Engine {

namespace {

Static<std::uint32_t> playCount;

float Draw(RandomGenerator& chance, ParticleLayer::Range range) { return chance.Range(range.Min, range.Max); }

/// How far a speed of 1 carries in `seconds` against `drag`.
float Glide(float drag, float seconds) { return drag > 0.0f ? (1.0f - std::exp(-drag * seconds)) / drag : seconds; }

/// How far an acceleration of 1 carries in `seconds` against `drag`.
float Fall(float drag, float seconds)
{
    // This is Glide summed over time. One second without drag gives 0.5; with a drag of 1 it gives
    // 1 - 0.632 = 0.368.
    return drag > 0.0f ? (seconds - Glide(drag, seconds)) / drag : 0.5f * seconds * seconds;
}

/// Even over the band of the sphere that the layer's spread allows.
Vector3 DrawHeading(RandomGenerator& chance, const ParticleLayer& layer)
{
    // Equal steps of height cut equal areas from a sphere, so it is the cosine that is drawn
    // evenly; drawing the angle would crowd the headings round the axis. The larger angle has the
    // smaller cosine and therefore comes first.
    const float along = chance.Range(std::cos(layer.Spread.Max * DEG_TO_RAD), std::cos(layer.Spread.Min * DEG_TO_RAD));
    // Rounding can push the difference just below zero, where the root would be NaN.
    const float across = std::sqrt(std::max(1.0f - along * along, 0.0f));
    const float around = chance.Range(0.0f, 2.0f * PI);
    return Quaternion::FromTo(Vector3::Up(), layer.Direction) *
           Vector3(across * std::cos(around), along, across * std::sin(around));
}

float ReachOf(const ParticleLayer& layer)
{
    // Speeds may be negative, so the faster end can be either one.
    const float speed = std::max(std::abs(layer.Speed.Min), std::abs(layer.Speed.Max));
    // The tallest key is taken as the curve's peak. The curve needs at least one key, as an empty
    // range has no maximum.
    const float growth = std::ranges::max(layer.SizeOverLife.Keys, {}, &Curve::Key::Value).Value;
    // Adds up the worst case of every term, before the object's scale. A speed of 4, gravity of
    // 10, life of 0.5 and size of 0.3, without drag, offset or radius, reach 2 + 1.25 + 0.3 =
    // 3.55.
    return layer.Offset.Length() + layer.Radius + speed * Glide(layer.Drag, layer.Life.Max) +
           std::abs(layer.Gravity) * Fall(layer.Drag, layer.Life.Max) +
           layer.Size.Max * growth * std::max(layer.Stretch, 1.0f);
}

} // namespace

void ParticleSystem::Play()
{
    for (const Ref<ParticleSystem>& system : GetComponentsInChildren<ParticleSystem>()) {
        system->Restart();
    }
}

void ParticleSystem::Stop()
{
    for (const Ref<ParticleSystem>& system : GetComponentsInChildren<ParticleSystem>()) {
        // The minimum keeps an end that has already passed, so stopping late or twice does not
        // prolong the emission.
        system->_emitsUntil = std::min(system->_emitsUntil, system->_time);
    }
}

void ParticleSystem::ForEachParticle(const ParticleLayer& layer,
                                     const std::function<void(const Particle&)>& visit) const
{
    if (!_isPlaying) {
        return;
    }
    const auto show = [&](int number, float birth) {
        if (const std::optional<Particle> particle = Evaluate(layer, number, birth)) {
            visit(*particle);
        }
    };
    // In the layer's own time, which begins after its delay.
    const float oldest = std::max(_time - layer.Delay - layer.Life.Max, 0.0f);
    // Nothing is born after emission ends, however far the clock has run.
    const float newest = std::min(_time - layer.Delay, _emitsUntil);
    if (newest < 0.0f) {
        return;
    }
    const int lastRound = Effect->Loops ? FloorToInt(newest / Effect->Duration) : 0;
    // Rounds whose particles must all be dead are skipped. For a loop with a duration of 1 and
    // lives up to 0.5, at time 3.2 the bounds are 2.7 and 3.2, which leaves round 3 alone.
    for (int round = CeilToInt(oldest / Effect->Duration); round <= lastRound; ++round) {
        for (int i = 0; i < layer.Burst; ++i) {
            // Burst particles count down from -1 while the steady ones count up from 0, so the two
            // never share a number and with it a seed. In a burst of 10, round 2 takes -21 to -30.
            show(-1 - (round * layer.Burst + i), layer.Delay + static_cast<float>(round) * Effect->Duration);
        }
    }
    // The upper end is exclusive: a rate of 10 over one second gives numbers 0 to 9. A rate of 0
    // ends the loop at once, before anything is divided by it.
    for (int i = CeilToInt(oldest * layer.Rate); static_cast<float>(i) < newest * layer.Rate; ++i) {
        show(i, layer.Delay + static_cast<float>(i) / layer.Rate);
    }
}

Bounds ParticleSystem::WorldBounds() const
{
    if (!_isPlaying) {
        return {};
    }
    const Vector3 size = Vector3::One() * (2.0f * _reach * std::abs(GetTransform().LossyScale().X));
    Bounds bounds = Bounds::Around(GetTransform().Position(), size);
    // Particles that stay behind surround places the emitter has left, so each remembered place
    // needs its own box.
    for (const Waypoint& waypoint : _trail) {
        bounds.Include(Bounds::Around(waypoint.Position, size));
    }
    return bounds;
}

void ParticleSystem::Created()
{
    for (const ParticleLayer& layer : Require(Effect, "ParticleEffect").Layers) {
        // Reach, trail length and renderers are worked out here alone, and so belong to the effect
        // that was set at creation.
        _reach = std::max(_reach, ReachOf(layer));
        _trailLength = std::max(_trailLength, layer.StaysBehind ? layer.Life.Max : 0.0f);
    }
    ParticleRenderer::AddFor(*this);
}

void ParticleSystem::Enabled()
{
    if (PlaysOnEnable) {
        Restart();
    }
}

// The particles vanish at once, and StopAction is not carried out.
void ParticleSystem::Disabled() { _isPlaying = false; }

void ParticleSystem::LateUpdate()
{
    if (!_isPlaying) {
        return;
    }
    _time += Time::Delta();
    if (_trailLength > 0.0f) {
        // Waypoints are appended as the clock advances, so they are sorted by time and can be
        // searched by halves. Those older than the longest life of a layer that stays behind are
        // dropped.
        const auto needed = std::ranges::lower_bound(_trail, _time - _trailLength, {}, &Waypoint::Time);
        _trail.erase(_trail.begin(), needed);
        _trail.push_back({_time, GetTransform().Position()});
    }
    if (_time >= LastDeath()) {
        Finish();
    }
}

void ParticleSystem::Restart()
{
    _isPlaying = Effect != nullptr;
    _time = 0.0f;
    _emitsUntil = Effect && !Effect->Loops ? Effect->Duration : INFINITE;
    // The low 40 bits stay free for Evaluate, which puts the particle's number in the lowest 32
    // and the layer's index above them.
    _seed = std::uint64_t{++*playCount} << 40U;
    _trail.clear();
}

void ParticleSystem::Finish()
{
    // Cleared before the action, so that a listener of OnStopped can call Play without having its
    // restart undone.
    _isPlaying = false;
    if (StopAction == ParticleStopAction::Callback) {
        OnStopped.Invoke();
    } else if (StopAction == ParticleStopAction::Disable) {
        GetObject().SetActive(false);
    } else if (StopAction == ParticleStopAction::Destroy) {
        GetObject().Destroy();
    }
}

float ParticleSystem::LastDeath() const
{
    float last = 0.0f;
    for (const ParticleLayer& layer : Effect->Layers) {
        // A lone burst is born at the layer's time 0. With a delay of 0.2, lives up to 0.5 and a
        // duration of 1, it ends at 0.7, but a layer with a rate ends at 1.7. A loop that has not
        // been stopped yields infinity and so never finishes.
        const float lastBirth = layer.Rate > 0.0f || Effect->Loops ? _emitsUntil : 0.0f;
        last = std::max(last, layer.Delay + lastBirth + layer.Life.Max);
    }
    return last;
}

Vector3 ParticleSystem::EmitterAt(float time) const
{
    const auto next = std::ranges::lower_bound(_trail, time, {}, &Waypoint::Time);
    if (next == _trail.end()) {
        return GetTransform().Position();
    }
    const Waypoint& previous = next == _trail.begin() ? *next : *(next - 1);
    // Births fall between frames, so the place is blended: one at 1.05 between waypoints at 1.0
    // and 1.1 starts halfway. Without this, particles of a fast emitter would clump at its frame
    // positions.
    return Lerp(previous.Position, next->Position, InverseLerp(previous.Time, next->Time, time));
}

std::optional<Particle> ParticleSystem::Evaluate(const ParticleLayer& layer, int number, float birth) const
{
    // The index comes from the address, so the layer must be an element of Effect->Layers and not
    // a copy.
    const auto layerIndex = static_cast<std::uint64_t>(&layer - Effect->Layers.data());
    // The cast wraps negative numbers into 32 bits, which keeps them out of the layer's bits. The
    // draws below must come in the same order in every frame, or a living particle would change
    // its looks as it flies.
    RandomGenerator chance(_seed + (layerIndex << 32U) + static_cast<std::uint32_t>(number));
    const float age = _time - birth;
    const float share = age / Draw(chance, layer.Life);
    if (share >= 1.0f) {
        return std::nullopt;
    }

    const Transform& emitter = GetTransform();
    const float scale = std::abs(emitter.LossyScale().X);
    // Rotation and scale are the emitter's present ones even for layers that stay behind, as the
    // trail holds positions only.
    const Vector3 heading = emitter.Rotation() * DrawHeading(chance, layer);
    const Vector3 launch = heading * Draw(chance, layer.Speed);
    const Vector3 pull = Vector3::Down() * layer.Gravity;
    const Vector3 flown = emitter.Rotation() * layer.Offset + heading * layer.Radius + launch * Glide(layer.Drag, age) +
                          pull * Fall(layer.Drag, age);

    Particle particle;
    particle.Position = (layer.StaysBehind ? EmitterAt(birth) : emitter.Position()) + flown * scale;
    // The rate of change of the flight above, before scaling: Glide grows by the exponential, and
    // Fall grows by Glide.
    particle.Velocity = launch * std::exp(-layer.Drag * age) + pull * Glide(layer.Drag, age);
    particle.Size = Draw(chance, layer.Size) * layer.SizeOverLife.Evaluate(share) * scale;
    const bool spins = layer.Spin.Min != 0.0f || layer.Spin.Max != 0.0f;
    const float firstRoll = chance.Range(0.0f, 360.0f);
    particle.Roll = (spins ? firstRoll : 0.0f) + Draw(chance, layer.Spin) * age;
    particle.TumbleAxis = chance.OnUnitSphere();
    const Color color = layer.Colors[chance.Range(0, static_cast<int>(layer.Colors.size()))];
    // Without an EndColor the colour blends into itself and stays constant. Tint is read at each
    // call, so a change shows on living particles too.
    particle.Color = Lerp(color, layer.EndColor.value_or(color), share) * Tint;
    particle.Color.A *= layer.AlphaOverLife.Evaluate(share);
    return particle;
}

} // namespace Engine
