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

void main()
{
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
