#pragma once

#include "engine/core/Color.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Vector.h"
#include "engine/scene/Prefab.h"
#include "torvelin/audio/SoundEffects.h"

namespace Engine {
class Model;
class ParticleEffect;
} // namespace Engine
namespace Game {
class ProjectileDataSo;
}

namespace Content {

enum class WeaponKind { Gun, Bow, Sword, Hammer, Kunai };
ENGINE_ENUM_NAMES(WeaponKind, Gun, Bow, Sword, Hammer, Kunai)

/// What the two templates of one evolution are built from. Its kind decides how the shot flies and how it hits.
struct WeaponDesign {
    WeaponKind Kind = WeaponKind::Gun;
    const Engine::Model* Model = nullptr;
    const Engine::Model* ShotModel = nullptr;
    const Engine::ParticleEffect* Trail = nullptr;
    const Engine::ParticleEffect* HitEffect = nullptr;
    Engine::Color Color; ///< Of the trail and the muzzle flash.
    Torvelin::SoundEffects Sound{};
    float Range = 0.0f;
    float DamageMultiplier = 1.0f; ///< Of one projectile.
    float HitRadius = 0.0f;        ///< Of a burst; for what flies straight, half the width of its path.
    float ShotScale = 1.0f;

    float ArcHeight = 0.0f;         ///< For a bow or a hammer.
    Engine::Vector2 WeaveAmplitude; ///< For a kunai, as is the frequency.
    Engine::Vector2 WeaveFrequency;
    float SlashDepth = 0.0f; ///< For a sword, the thickness of the slash along its flight.
};

/// The nodes that the model of such a weapon must have.
std::vector<std::string_view> RequiredNodes(WeaponKind kind);

/// The weapon in the hand.
Engine::Prefab HeldWeaponTemplate(const WeaponDesign& design);

/// Its pooled projectile. `landingMark` is laid where a thrown one will burst.
Engine::Prefab ShotTemplate(const WeaponDesign& design, Game::ProjectileDataSo& data,
                            const Engine::Prefab& landingMark);

Engine::Prefab LandingMarkTemplate();

} // namespace Content
