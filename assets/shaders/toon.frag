#include "toon.glsl"

in vec4 vLit;
in vec4 vShade;
out vec4 oColor;

// What takes shadows is opaque.
#ifdef SHADOWED
uniform sampler2DShadow uShadowMap;
in vec3 vShadow;
#else
in float vAlpha;
#endif
#if defined(CHARS) || defined(MELTS)
#include "lava.glsl"
uniform vec4 uFogColor;
in vec4 vWorldAndFog;
#endif
#ifdef SKINNED
in float vContour;
#endif
#ifdef SEE_THROUGH
uniform vec3 uCameraPosition;
uniform vec4 uSights[8]; // The middle of each thing kept in sight, and the radius round it.
uniform int uSightCount;
in vec3 vSeenAt;

// The share of the pixels left where the scenery is in the way: enough to show its shape.
const float KEPT = 0.3;
// An ordered 4x4 pattern, so that the gaps are even and stand still as the camera moves.
const float ORDER[16] = float[16](0.0, 8.0, 2.0, 10.0, 12.0, 4.0, 14.0, 6.0, 3.0, 11.0, 1.0, 9.0, 15.0, 7.0, 13.0, 5.0);

// How much this pixel is in the way of the nearest thing kept in sight: 1 on the line from the eye to its middle,
// fading out to 0 at its radius. The radius shrinks towards the eye, so the hole is about as wide on the screen.
float InTheWay()
{
    float most = 0.0;
    for (int i = 0; i < uSightCount; ++i) {
        vec3 toSight = uSights[i].xyz - uCameraPosition;
        float along = dot(vSeenAt - uCameraPosition, toSight) / dot(toSight, toSight);
        float radius = uSights[i].w * max(along, 0.05);
        float off = distance(vSeenAt, uCameraPosition + toSight * along);
        float inside = (1.0 - smoothstep(radius * 0.55, radius, off)) * step(0.0, along) * step(along, 1.0);
        most = max(most, inside);
    }
    return most;
}
#endif

void main()
{
#ifdef SEE_THROUGH
    ivec2 cell = ivec2(gl_FragCoord.xy) & 3;
    if ((ORDER[cell.y * 4 + cell.x] + 0.5) / 16.0 < InTheWay() * (1.0 - KEPT)) {
        discard;
    }
#endif
#ifdef SHADOWED
    // Shadows fade out towards the map's border; what lies off it is lit.
    vec2 fromMiddle = abs(vShadow.xy - 0.5);
    float light = clamp(max(fromMiddle.x, fromMiddle.y) * 50.0 - 24.0, texture(uShadowMap, vShadow), 1.0);
    float alpha = 1.0;
#else
    float light = 1.0;
    float alpha = vAlpha;
#endif
#ifdef FLAT
    vec3 color = mix(vShade.rgb, vLit.rgb, light);
#else
    vec3 color = Banded(vShade.rgb, vLit.rgb, vShade.a, light * Sunlight(vLit.a));
#endif
#ifdef SKINNED
    // Characters get a dark contour, which sets them off from the scenery without a second pass.
    color = mix(vShade.rgb * vec3(0.3, 0.24, 0.4), color, smoothstep(-0.05, 0.05, vContour));
#endif
#ifdef CHARS
    color = mix(Charred(color, vWorldAndFog.xyz), uFogColor.rgb, vWorldAndFog.w);
#endif
#ifdef MELTS
    color = mix(Melted(color, vWorldAndFog.xyz), uFogColor.rgb, vWorldAndFog.w);
#endif
    oColor = vec4(color, 1.0) * alpha;
}
