#pragma once

#include "engine/assets/Asset.h"
#include "engine/core/Vector.h"
#include "engine/render/gpu/Gpu.h"

#include <cstdint>

namespace Engine {

class Sprite;

/// The id of a material property or global value, made from its name: `constexpr ShaderProperty TINT = "_BaseColor";`
struct ShaderProperty {
    std::uint32_t Id = 2166136261U;

    constexpr ShaderProperty(const char* name)
    {
        for (; *name != '\0'; ++name) {
            Id = (Id ^ static_cast<std::uint8_t>(*name)) * 16777619U;
        }
    }

    constexpr bool operator==(const ShaderProperty&) const = default;
};

/// Numbers and colours by name.
class ShaderValues {
public:
    bool HasProperty(ShaderProperty property) const;
    float GetFloat(ShaderProperty property, float fallback = 0.0f) const;
    Color GetColor(ShaderProperty property, Color fallback = Color::Clear()) const;
    void SetFloat(ShaderProperty property, float value);
    void SetColor(ShaderProperty property, Color value);

private:
    std::vector<std::pair<ShaderProperty, Color>> _values;
};

/// The values every shader sees, such as "_LavaRadius".
ShaderValues& ShaderGlobals();

enum class Shader {
    Toon,    ///< Sunlit and shadowed.
    Scenery, ///< Toon that chars outside "_LavaRadius".
    Ground,  ///< Toon that melts outside "_LavaRadius", and takes decals.
    Lava,    ///< Lava outside "_LavaRadius", and nothing inside.
    Unlit,   ///< Vertex colour times texture.
    Sky,     ///< "_TopColor" to "_BottomColor", through "_MiddleColor" if it has one.
};
ENGINE_ENUM_NAMES(Shader, Toon, Scenery, Ground, Lava, Unlit, Sky)

/// How a surface is drawn. All but skies start with "_BaseColor" (multiplies the vertex colours), "_FlashColor" and
/// "_FlashRange" (0..1 towards that colour) and "_HSV_S" (saturation). Copy one to change it for a single user.
class Material final : public Asset, public ShaderValues {
public:
    Engine::Shader Shader;
    BlendMode Blend = BlendMode::Opaque;
    bool IsTwoSided = false;
    /// Opaque, and thinned out where it stands between the camera and something kept in sight (KeepInSight).
    bool GivesWay = false;
    /// Read by the Unlit shader.
    Sprite* MainTexture = nullptr;
    Vector2 MainTextureOffset;
    Vector2 MainTextureScale{1, 1};

    explicit Material(Engine::Shader shader = Engine::Shader::Toon);

    /// The plain "Toon" material, which draws whatever was given no other.
    static Material& Default();
};

} // namespace Engine
