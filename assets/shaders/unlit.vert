#include "mesh.glsl"
#include "surface.glsl"

uniform vec4 uFogColor;
uniform float uCoverage; // 0 for added light, which fog dims instead of tinting.

out vec4 vColor;

#ifdef TEXTURED
uniform vec2 uTextureScale;
uniform vec2 uTextureOffset;
out vec2 vUv;
#endif

void main()
{
    vec3 world = Placement() * vec4(aPosition, 1.0);
    vec4 albedo = Albedo();
    vec3 color = mix(Flashed(albedo.rgb), uFogColor.rgb * uCoverage, clamp(FogAt(world), 0.0, 1.0));
    vColor = vec4(color, uCoverage) * albedo.a;
#ifdef TEXTURED
    vUv = aUv * uTextureScale + uTextureOffset;
#endif
    gl_Position = uViewProjection * vec4(world, 1.0);
}
