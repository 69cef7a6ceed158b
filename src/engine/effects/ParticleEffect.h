#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Color.h"
#include "engine/core/Curve.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Vector.h"

namespace Engine {

class AssetLoader;
class Model;

enum class ParticleShape { Glow, Disc, Ring, Star, Spark, Square, Plus };
ENGINE_ENUM_NAMES(ParticleShape, Glow, Disc, Ring, Star, Spark, Square, Plus)

enum class ParticleFacing { Camera, Ground, Motion };
ENGINE_ENUM_NAMES(ParticleFacing, Camera, Ground, Motion)

/// One kind of particle in an effect; docs/effects.md explains the fields.
struct ParticleLayer {
    /// Each particle draws its own value between the two.
    struct Range {
        float Min = 0.0f;
        float Max = 0.0f;
    };

    ParticleShape Shape = ParticleShape::Disc;
    const Engine::Model* Model = nullptr; ///< In place of the shape: solid, lit and tumbling.
    ParticleFacing Facing = ParticleFacing::Camera;
    bool IsAdditive = false;
    bool StaysBehind = false; ///< A particle does not follow the emitter once it is born.

    int Burst = 0;
    float Rate = 0.0f;  ///< Particles a second.
    float Delay = 0.0f; ///< Seconds.
    Range Life{0.5f, 0.5f};

    Vector3 Offset;
    float Radius = 0.0f;
    Vector3 Direction = Vector3::Up();
    Range Spread{0.0f, 180.0f}; ///< Degrees off the direction.
    Range Speed;
    float Gravity = 0.0f;
    float Drag = 0.0f;
    Range Spin; ///< Degrees a second.

    Range Size{0.3f, 0.3f};
    float Stretch = 1.0f;
    std::vector<Color> Colors{Color::White()};
    std::optional<Color> EndColor;
    Curve SizeOverLife{{{0.0f, 1.0f}}};
    Curve AlphaOverLife{{{0.6f, 1.0f}, {1.0f, 0.0f}}};
};

/// What a ParticleSystem plays: assets/effects/**/NAME.json.
class ParticleEffect final : public Asset {
public:
    float Duration = 1.0f; ///< Seconds of emission; for a looping effect, the time between bursts.
    bool Loops = false;
    std::vector<ParticleLayer> Layers;
};

/// Defines every effect of the asset folder; the models come first.
void LoadEffectAssets(AssetLoader& loader);

} // namespace Engine
