// The two bands of light, and the rim. They are worked out per pixel, but per vertex for what is FLAT: the ground, which
// has most of the pixels and no curves.
uniform vec4 uRimColor;

float Sunlight(float facing) { return smoothstep(0.04, 0.3, facing); }

vec3 Banded(vec3 shade, vec3 lit, float rim, float light)
{
    return mix(shade, lit, light) + uRimColor.rgb * (uRimColor.a * smoothstep(0.52, 0.8, rim) * (0.45 + 0.55 * light));
}
