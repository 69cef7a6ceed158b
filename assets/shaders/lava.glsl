// What lies outside the safe radius. Nothing here may tint ground more than 1.8 units inside it, and from 0.4 outside
// there is only lava: beyond those, cheaper shaders take over.
uniform sampler2D uLavaPattern;
uniform float uLavaRadius;
uniform float uTime;

const vec3 WHITE_HOT = vec3(1.0, 0.97, 0.68);
const vec3 YELLOW_HOT = vec3(1.0, 0.8, 0.18);
const vec3 ORANGE_HOT = vec3(1.0, 0.44, 0.06);
const vec3 RED_HOT = vec3(0.86, 0.19, 0.06);
const vec3 COOLING = vec3(0.5, 0.08, 0.09);
const vec3 CINDER = vec3(0.2, 0.1, 0.13);

float Ramp(float from, float to, float value) { return clamp((value - from) / (to - from), 0.0, 1.0); }

// A wave between -1 and 1 with a period of 1, far cheaper than a sine.
vec2 Wave(vec2 phase)
{
    vec2 saw = fract(phase) * 2.0 - 1.0;
    return 4.0 * saw * (1.0 - abs(saw));
}

// The distance from a crack, and two noises, drifting and swaying.
vec3 Flow(vec3 world)
{
    vec2 place = world.xz + world.y * 0.6;
    vec2 sway = Wave(place.yx * 0.13 + uTime * vec2(0.11, -0.09));
    return texture(uLavaPattern, place * 0.075 + sway * 0.016 + uTime * vec2(0.008, 0.013)).rgb;
}

// How far outside the safe circle, with a slightly ragged edge.
float Beyond(vec3 world, vec3 flow) { return length(world.xz) - uLavaRadius + (flow.g - 0.5) * 0.3; }

vec3 LavaColor(vec3 flow, float beyond)
{
    // Plates form only away from the edge, and come and go with the noise.
    float cool = flow.r * (0.55 + flow.b) * Ramp(0.1, 2.2, beyond);
    vec3 color = mix(YELLOW_HOT, ORANGE_HOT, Ramp(0.03, 0.13, cool));
    color = mix(color, RED_HOT, Ramp(0.17, 0.24, cool));
    color = mix(color, COOLING, Ramp(0.34, 0.62, cool));
    return mix(WHITE_HOT, color, Ramp(0.1, 0.4, beyond));
}

vec3 Melted(vec3 ground, vec3 world)
{
    vec3 flow = Flow(world);
    float beyond = Beyond(world, flow);
    float heat = Ramp(-1.6, -0.2, beyond);
    ground = mix(ground, ground * vec3(0.75, 0.4, 0.25) + vec3(0.3, 0.08, 0.0), heat * heat);
    // A crust of cinders, with the glow showing through its cracks.
    vec3 crust = mix(ORANGE_HOT, CINDER, Ramp(0.04, 0.14, flow.r));
    ground = mix(ground, crust, Ramp(-0.46, -0.4, beyond + (flow.b - 0.5) * 0.25));
    return mix(ground, LavaColor(flow, beyond), Ramp(-0.03, 0.03, beyond));
}

vec3 Charred(vec3 color, vec3 world)
{
    float burn = Ramp(-0.8, 0.8, length(world.xz) - uLavaRadius);
    float glow = 1.0 - Ramp(0.0, 0.6, world.y);
    vec3 ember = CINDER * (0.25 + 2.4 * dot(color, vec3(0.33))) + ORANGE_HOT * (glow * glow * 0.85);
    return mix(color, ember, burn);
}
