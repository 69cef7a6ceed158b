uniform vec4 uRimColor;
uniform vec4 uFogColor;

in vec4 vLit;
in vec4 vShade;
in vec2 vFogAndAlpha;
out vec4 oColor;

#ifdef SHADOWED
uniform sampler2DShadow uShadowMap;
in vec3 vShadow;
#endif
#if defined(CHARS) || defined(MELTS)
#include "lava.glsl"
in vec3 vWorld;
#endif
#ifdef SKINNED
in float vContour;
#endif

void main()
{
    float light = smoothstep(0.04, 0.3, vLit.a);
#ifdef SHADOWED
    // Shadows fade out towards the map's border; what lies off it is lit.
    vec2 fromMiddle = abs(vShadow.xy - 0.5);
    light *= clamp(max(fromMiddle.x, fromMiddle.y) * 50.0 - 24.0, texture(uShadowMap, vShadow), 1.0);
#endif
    vec3 color = mix(vShade.rgb, vLit.rgb, light);
    color += uRimColor.rgb * (uRimColor.a * smoothstep(0.52, 0.8, vShade.a) * (0.45 + 0.55 * light));
#ifdef SKINNED
    // Characters get a dark contour, which sets them off from the scenery without a second pass.
    color = mix(vShade.rgb * vec3(0.2, 0.16, 0.3), color, smoothstep(-0.05, 0.05, vContour));
#endif
#ifdef CHARS
    color = Charred(color, vWorld);
#endif
#ifdef MELTS
    color = Melted(color, vWorld);
#endif
    color = mix(color, uFogColor.rgb, clamp(vFogAndAlpha.x, 0.0, 1.0));
    oColor = vec4(color, 1.0) * vFogAndAlpha.y;
}
