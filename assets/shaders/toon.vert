// Both bands' colours are worked out here; a pixel only chooses between them. Only what a variant uses is passed on:
// software rasterisers pay for every varying.
#include "mesh.glsl"
#include "surface.glsl"
#include "toon.glsl"

uniform vec3 uToSun;
uniform vec4 uSunColor;
uniform vec4 uShadeColor;
uniform vec4 uFogColor;

out vec4 vLit;   // The sunlit colour, and how squarely the sun strikes.
out vec4 vShade; // The shaded colour, and how far the surface turns from the eye.

#ifdef SHADOWED
uniform mat4 uWorldToShadow;
uniform float uShadowTexel;
out vec3 vShadow;
#else
out float vAlpha;
#endif
#if defined(CHARS) || defined(MELTS)
out vec4 vWorldAndFog;
#endif
#ifdef SEE_THROUGH
out vec3 vSeenAt;
#endif
#ifdef SKINNED
out float vContour; // Below 0 where the surface is inked.

// In units of distance from the eye: about two pixels on a phone, on a shape the size of a head.
const float CONTOUR_WIDTH = 0.006;
#endif

void main()
{
    mat4x3 placement = Placement();
    vec3 world = placement * vec4(aPosition, 1.0);
    mat3 cofactors = mat3(cross(placement[1], placement[2]), cross(placement[2], placement[0]),
                          cross(placement[0], placement[1]));
    vec3 normal = normalize(cofactors * aNormal) * sign(dot(cofactors[0], placement[0]));
    gl_Position = uViewProjection * vec4(world, 1.0);

    vec4 albedo = Albedo();
    float glow = aGlowAndBone.x / 255.0;
    float facing = dot(normal, uToSun);
    vec3 shine = albedo.rgb * 1.12;
    // A little slope inside each band keeps round things round.
    vec3 lit = Flashed(mix(albedo.rgb * uSunColor.rgb * (0.86 + 0.17 * facing), shine, glow));
    vec3 shade = Flashed(mix(albedo.rgb * uShadeColor.rgb * (1.0 + 0.12 * normal.y), shine, glow));
    // The rim lights upper edges, but never a level floor seen at a slant.
    float turn = 1.0 - dot(normal, normalize(uCameraPosition - world));
    float rim = turn * smoothstep(-0.7, 0.1, normal.y) * (1.0 - smoothstep(0.96, 1.0, normal.y));
#ifdef FLAT
    lit = Banded(shade, lit, rim, Sunlight(facing));
    shade = Banded(shade, lit, rim, 0.0);
#endif

    float fog = clamp(FogAt(world), 0.0, 1.0);
#if defined(CHARS) || defined(MELTS)
    vWorldAndFog = vec4(world, fog);
#else
    lit = mix(lit, uFogColor.rgb, fog);
    shade = mix(shade, uFogColor.rgb, fog);
    rim *= 1.0 - fog * fog;
#endif
#ifdef SEE_THROUGH
    vSeenAt = world;
#endif
    vLit = vec4(lit, facing);
    vShade = vec4(shade, rim);
#ifdef SHADOWED
    vShadow = (uWorldToShadow * vec4(world + normal * uShadowTexel * 0.7, 1.0)).xyz;
#else
    vAlpha = albedo.a;
#endif
#ifdef SKINNED
    vContour = 1.0 - turn - min(sqrt(CONTOUR_WIDTH * distance(uCameraPosition, world)), 0.44);
#endif
}
