// Smooths the steps along the edges of a picture drawn with one sample a pixel. From the brightness round a pixel it
// finds the edge through it and the neighbour across that edge, follows the edge a few pixels both ways to see how far
// the pixel lies from the end of its step, and blends it with that neighbour by as much as the edge would cover it.
// Only whole pixels are read: a software rasteriser filters far slower than it fetches.
uniform sampler2D uPicture;

out vec4 oColor;

// How much contrast a pixel needs to be smoothed: at least this, and this share of its brightest neighbour.
const float LEAST_CONTRAST = 0.04;
const float RELATIVE_CONTRAST = 0.1;
// How much of a lone bright or dark pixel is blended away.
const float LONE_PIXEL_BLEND = 0.75;
// How far along the edge, past the next pixel, it is followed each way, and the distance given to an end not met.
const int FARTHER_STEPS = 2;
const int STEP_AT[FARTHER_STEPS] = int[](2, 4);
const float NO_END = 6.0;

ivec2 gLast;

float Luma(vec3 color) { return dot(color, vec3(0.299, 0.587, 0.114)); }

vec3 At(ivec2 place) { return texelFetch(uPicture, clamp(place, ivec2(0), gLast), 0).rgb; }

float LumaAt(ivec2 place) { return Luma(At(place)); }

// Takes `distance` as the end of the step when the brightness there leaves the edge's.
void Follow(float distance, float luma, float edge, float edgeStep, inout float end, inout float endLuma)
{
    bool ends = abs(luma - edge) >= edgeStep;
    end = ends ? distance : end;
    endLuma = ends ? luma : endLuma;
}

void main()
{
    gLast = textureSize(uPicture, 0) - 1;
    ivec2 place = ivec2(gl_FragCoord.xy);
    vec3 middle = At(place);
    vec3 up = At(place + ivec2(0, 1));
    vec3 down = At(place - ivec2(0, 1));
    vec3 right = At(place + ivec2(1, 0));
    vec3 left = At(place - ivec2(1, 0));
    float m = Luma(middle);
    float u = Luma(up);
    float d = Luma(down);
    float r = Luma(right);
    float l = Luma(left);
    float ur = LumaAt(place + ivec2(1, 1));
    float ul = LumaAt(place + ivec2(-1, 1));
    float dr = LumaAt(place + ivec2(1, -1));
    float dl = LumaAt(place + ivec2(-1, -1));

    float darkest = min(m, min(min(u, d), min(r, l)));
    float brightest = max(m, max(max(u, d), max(r, l)));
    float contrast = brightest - darkest;
    bool isFlat = contrast < max(LEAST_CONTRAST, brightest * RELATIVE_CONTRAST);

    // An edge that runs sideways changes brightness from row to row.
    float acrossRows = 2.0 * abs(u + d - 2.0 * m) + abs(ul + dl - 2.0 * l) + abs(ur + dr - 2.0 * r);
    float acrossColumns = 2.0 * abs(r + l - 2.0 * m) + abs(ur + ul - 2.0 * u) + abs(dr + dl - 2.0 * d);
    bool runsSideways = acrossRows >= acrossColumns;
    float before = runsSideways ? d : l;
    float after = runsSideways ? u : r;
    bool towardsAfter = abs(after - m) >= abs(before - m);
    ivec2 across = (runsSideways ? ivec2(0, 1) : ivec2(1, 0)) * (towardsAfter ? 1 : -1);
    ivec2 along = runsSideways ? ivec2(1, 0) : ivec2(0, 1);
    vec3 neighbour = towardsAfter ? (runsSideways ? up : right) : (runsSideways ? down : left);
    float edge = 0.5 * (m + Luma(neighbour));
    float edgeStep = 0.25 * abs(Luma(neighbour) - m);

    // Along the edge, the middle of this pixel and its neighbour stays near `edge` until the step ends. The next pixels
    // each way have been read already: beside this one, and diagonally beside its neighbour.
    float ahead = NO_END;
    float behind = NO_END;
    float aheadLuma = edge;
    float behindLuma = edge;
    for (int i = FARTHER_STEPS - 1; i >= 0; --i) {
        ivec2 offset = along * STEP_AT[i];
        Follow(float(STEP_AT[i]), 0.5 * (LumaAt(place + offset) + LumaAt(place + offset + across)), edge, edgeStep,
               ahead, aheadLuma);
        Follow(float(STEP_AT[i]), 0.5 * (LumaAt(place - offset) + LumaAt(place - offset + across)), edge, edgeStep,
               behind, behindLuma);
    }
    float frontAcross = runsSideways ? (towardsAfter ? ur : dr) : (towardsAfter ? ur : ul);
    float backAcross = runsSideways ? (towardsAfter ? ul : dl) : (towardsAfter ? dr : dl);
    Follow(1.0, 0.5 * ((runsSideways ? r : u) + frontAcross), edge, edgeStep, ahead, aheadLuma);
    Follow(1.0, 0.5 * ((runsSideways ? l : d) + backAcross), edge, edgeStep, behind, behindLuma);
    // The step ends nearer on one side; this pixel is covered by the edge only if it differs from that end.
    bool aheadIsNearer = ahead < behind;
    float nearest = min(ahead, behind);
    float endLuma = aheadIsNearer ? aheadLuma : behindLuma;
    bool coveredByEdge = (endLuma - edge < 0.0) != (m - edge < 0.0);
    float edgeBlend = coveredByEdge ? 0.5 - nearest / (ahead + behind) : 0.0;

    // A pixel unlike all of its neighbours is a thin line or a point, and is blended by how much it stands out.
    float around = (2.0 * (u + d + r + l) + ur + ul + dr + dl) / 12.0;
    float lone = smoothstep(0.0, 1.0, clamp(abs(around - m) / max(contrast, 1e-4), 0.0, 1.0));
    float blend = max(edgeBlend, lone * lone * LONE_PIXEL_BLEND);

    oColor = vec4(isFlat ? middle : mix(middle, neighbour, blend), 1.0);
}
