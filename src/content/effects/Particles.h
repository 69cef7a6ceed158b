#pragma once

#include "engine/assets/Wanted.h"
#include "engine/core/Vector.h"
#include "engine/scene/Prefab.h"

#include <functional>
#include <string_view>

namespace Engine {
class ParticleEffect;
class ParticleSystem;
} // namespace Engine

namespace Content {

/// The template of an effect under assets/effects: it plays when spawned and returns itself to the pool. There is one
/// an effect, so all its users share a stock.
const Engine::Prefab& PooledParticles(std::string_view effect);

/// An effect on a new child of `parent`, which waits for its Play.
Engine::ParticleSystem& AddParticles(Engine::SceneObject& parent, std::string_view effect,
                                     Engine::Vector3 localPosition = {});

/// The same for an effect that the code names.
const Engine::Prefab& PooledParticles(const Engine::Wanted<Engine::ParticleEffect>& effect);
Engine::ParticleSystem& AddParticles(Engine::SceneObject& parent, const Engine::Wanted<Engine::ParticleEffect>& effect,
                                     Engine::Vector3 localPosition = {});

/// A handler that plays a pooled effect where `place` stands.
std::function<void()> SpawnEffectAt(Engine::SceneObject& place, std::string_view effect);

} // namespace Content
