#include "lava.glsl"

uniform vec4 uFogColor;

in vec4 vWorldAndFog;
out vec4 oColor;

void main()
{
    vec3 flow = Flow(vWorldAndFog.xyz);
    float beyond = Beyond(vWorldAndFog.xyz, flow);
#ifdef CUT_OUT
    if (beyond < 0.0) {
        discard;
    }
#endif
    oColor = vec4(mix(LavaColor(flow, beyond), uFogColor.rgb, clamp(vWorldAndFog.w, 0.0, 1.0)), 1.0);
}
