// A material's properties and the fog, worked out per vertex.
uniform vec4 uBaseColor;
uniform vec4 uFlash; // The colour, and its strength.
uniform float uSaturation;
uniform float uLeastAlpha;
uniform vec3 uCameraPosition;
uniform vec3 uCameraForward;
uniform vec2 uFogRange; // Where it starts, and how deep it is.

vec4 Albedo()
{
    vec4 color = aColor * uBaseColor;
    float grey = dot(color.rgb, vec3(0.299, 0.587, 0.114));
    return vec4(mix(vec3(grey), color.rgb, uSaturation), max(color.a, uLeastAlpha));
}

vec3 Flashed(vec3 color) { return mix(color, uFlash.rgb, uFlash.a); }

// Not held to 0..1, so that it interpolates truly across large triangles.
float FogAt(vec3 world) { return (dot(world - uCameraPosition, uCameraForward) - uFogRange.x) / uFogRange.y; }
