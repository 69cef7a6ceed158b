#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector.h"

namespace Engine {

class Material;

/// The sun, sky and fog of a scene.
struct SceneLighting {
    Vector3 SunDirection{0.5f, -0.8f, 0.33f}; ///< The way the light travels.
    Color SunColor{1.06f, 1.02f, 0.93f};      ///< Multiplies what the sun reaches.
    Color ShadeColor{0.6f, 0.64f, 0.84f};     ///< Multiplies everything else.
    Color RimColor{1.0f, 0.96f, 0.86f, 0.3f}; ///< Alpha is its strength.
    /// Shadows are cast this far from the camera; the nearer, the sharper. 0 switches them off.
    float ShadowDistance = 50.0f;
    /// A material with the Sky shader. Without one the camera's background colour shows.
    Material* SkyMaterial = nullptr;
    Color FogColor{0.72f, 0.86f, 1.0f};
    float FogStart = 60.0f; ///< Distance from the camera.
    float FogEnd = 160.0f;

    /// The loaded scene's. Every scene starts from the values above.
    static SceneLighting& Current();
};

} // namespace Engine
