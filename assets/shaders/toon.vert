// Both bands' colours are worked out here; a pixel only chooses between them.
#include "mesh.glsl"
#include "surface.glsl"

uniform vec3 uToSun;
uniform vec4 uSunColor;
uniform vec4 uShadeColor;

out vec4 vLit;    // The sunlit colour, and how squarely the sun strikes.
out vec4 vShade;  // The shaded colour, and how far the surface turns from the eye.
out vec2 vFogAndAlpha;

#ifdef SHADOWED
uniform mat4 uWorldToShadow;
uniform float uShadowTexel;
out vec3 vShadow;
#endif
#if defined(CHARS) || defined(MELTS)
out vec3 vWorld;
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
    // A little slope inside each band keeps round things round.
    vec3 lit = albedo.rgb * uSunColor.rgb * (0.86 + 0.17 * facing);
    vec3 shade = albedo.rgb * uShadeColor.rgb * (1.0 + 0.12 * normal.y);
    vec3 shine = albedo.rgb * 1.12;
    // The rim lights upper edges, but never a level floor seen at a slant.
    float turn = 1.0 - dot(normal, normalize(uCameraPosition - world));
    float rim = turn * smoothstep(-0.7, 0.1, normal.y) * (1.0 - smoothstep(0.96, 1.0, normal.y));

    vLit = vec4(Flashed(mix(lit, shine, glow)), facing);
    vShade = vec4(Flashed(mix(shade, shine, glow)), rim);
    vFogAndAlpha = vec2(FogAt(world), albedo.a);
#ifdef SHADOWED
    vShadow = (uWorldToShadow * vec4(world + normal * uShadowTexel * 0.7, 1.0)).xyz;
#endif
#if defined(CHARS) || defined(MELTS)
    vWorld = world;
#endif
#ifdef SKINNED
    vContour = 1.0 - turn - min(sqrt(CONTOUR_WIDTH * distance(uCameraPosition, world)), 0.5);
#endif
}
