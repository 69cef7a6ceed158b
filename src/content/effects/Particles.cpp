/*
 * Makes particle effects playable in two ways: as pooled prefabs, kept one to an effect in a
 * shared map, or as a component on a new child that the caller plays.
 */
#include "content/effects/Particles.h"

#include "engine/core/Static.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/scene/Pool.h"
#include "torvelin/decoration/ParticleDespawner.h"

#include <map>

using namespace Engine;

namespace Content {

namespace {

// Map nodes stay put as others are added, so a returned reference stays valid.
Static<std::map<const ParticleEffect*, Prefab>> templates;

} // namespace

const Prefab& PooledParticles(std::string_view effect)
{
    const auto* played = &Assets::Get<ParticleEffect>(effect);
    Prefab& prefab = (*templates)[played];
    if (!prefab) {
        prefab = Prefab(played->AssetName, [played](SceneObject& root) {
            auto& particles = root.Add<ParticleSystem>();
            particles.Effect = played;
            // The despawner needs to hear that the effect has ended, hence the callback.
            particles.StopAction = ParticleStopAction::Callback;
            root.Add<Torvelin::ParticleDespawner>();
        });
    }
    return prefab;
}

ParticleSystem& AddParticles(SceneObject& parent, std::string_view effect, Vector3 localPosition)
{
    auto& particles = parent.AddChild(std::string(effect), localPosition).Add<ParticleSystem>();
    particles.Effect = &Assets::Get<ParticleEffect>(effect);
    particles.PlaysOnEnable = false;
    return particles;
}

const Prefab& PooledParticles(const Wanted<ParticleEffect>& effect) { return PooledParticles(effect.Name); }

ParticleSystem& AddParticles(SceneObject& parent, const Wanted<ParticleEffect>& effect, Vector3 localPosition)
{
    return AddParticles(parent, effect.Name, localPosition);
}

std::function<void()> SpawnEffectAt(SceneObject& place, std::string_view effect)
{
    // Holds `place` by reference, so it must outlive the handler. Its position is read at each
    // call, so the effect follows a place that has moved.
    return [&place, prefab = PooledParticles(effect)] { Pool::Spawn(prefab, place.GetTransform().Position()); };
}

} // namespace Content
