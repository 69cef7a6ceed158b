#pragma once

#include "engine/render/Material.h"

#include <compare>
#include <vector>

namespace Engine {

class GpuProgram;
struct Bounds;

/// Where a mesh stands relative to the lava.
enum class Heat { Safe, OnTheEdge, Engulfed };

/// "_LavaRadius", or no end of safe ground while nothing has set it.
float LavaRadius();
Heat HeatAt(const Bounds& bounds);

/// The least shader that draws a material in one situation. A software rasteriser runs both sides of every branch, so
/// such choices are made here, per draw call.
struct ShaderVariant {
    Shader Kind = Shader::Toon;
    bool IsSkinned = false;
    bool IsShadowed = false;
    bool IsTextured = false;
    bool IsFlat = false;       ///< Ground, which is lit per vertex.
    bool IsCutOut = false;     ///< Lava that must leave the safe ground uncovered.
    bool IsSeeThrough = false; ///< Scenery in front of something kept in sight.

    /// `isInTheWay`: it stands between the camera and something kept in sight, where a material that gives way thins.
    static ShaderVariant For(const Material& material, Heat heat, bool isSkinned, bool hasShadowMap, bool isInTheWay);
    /// Every variant that any material could need.
    static std::vector<ShaderVariant> All();

    GpuProgram& Program() const;
    auto operator<=>(const ShaderVariant&) const = default;

private:
    static ShaderVariant Of(Shader shader, BlendMode blend, bool hasTexture, Heat heat, bool isSkinned,
                            bool hasShadowMap, bool isGivingWay);
};

} // namespace Engine
