// Smooths the steps along the edges of a picture drawn with one sample a pixel. The brightness round a pixel tells which
// way an edge runs through it, and the pixel becomes the average of a short line of samples along that edge. Where
// little changes, the pixel is kept, so that patterns stay sharp.
uniform sampler2D uPicture;
uniform vec2 uTexel; // The size of a pixel in texture coordinates.

out vec4 oColor;

// How much contrast a pixel needs to be smoothed: at least this, and this share of its brightest neighbour.
const float LEAST_CONTRAST = 0.05;
const float RELATIVE_CONTRAST = 0.125;
// The longest line of samples, in pixels, and what keeps a faint edge's direction from growing without end.
const float LONGEST = 8.0;
const float DIM_EDGE = 1.0 / 8.0;
const float FAINTEST_EDGE = 1.0 / 128.0;

float Luma(vec3 color) { return dot(color, vec3(0.299, 0.587, 0.114)); }

vec3 At(vec2 place) { return texture(uPicture, place).rgb; }

void main()
{
    vec2 place = gl_FragCoord.xy * uTexel;
    vec3 middle = At(place);
    // Between four pixels, each sample is their average.
    float lowerLeft = Luma(At(place - 0.5 * uTexel));
    float upperRight = Luma(At(place + 0.5 * uTexel));
    float upperLeft = Luma(At(place + vec2(-0.5, 0.5) * uTexel));
    float lowerRight = Luma(At(place + vec2(0.5, -0.5) * uTexel));
    float centre = Luma(middle);
    float darkest = min(centre, min(min(lowerLeft, upperRight), min(upperLeft, lowerRight)));
    float brightest = max(centre, max(max(lowerLeft, upperRight), max(upperLeft, lowerRight)));

    // Along the edge is square to the way brightness rises.
    vec2 rise = vec2(upperRight + lowerRight - upperLeft - lowerLeft, upperLeft + upperRight - lowerLeft - lowerRight);
    vec2 along = vec2(-rise.y, rise.x);
    float faintness = max((lowerLeft + upperRight + upperLeft + lowerRight) * 0.25 * DIM_EDGE, FAINTEST_EDGE);
    along = clamp(along / (min(abs(along.x), abs(along.y)) + faintness), -LONGEST, LONGEST) * uTexel;

    vec3 inner = 0.5 * (At(place - along / 6.0) + At(place + along / 6.0));
    vec3 outer = 0.5 * inner + 0.25 * (At(place - along * 0.5) + At(place + along * 0.5));
    // The longer line may reach across another edge, which shows as a brightness outside the neighbours'.
    float outerLuma = Luma(outer);
    vec3 smoothed = outerLuma < darkest || outerLuma > brightest ? inner : outer;
    bool isFlat = brightest - darkest < max(LEAST_CONTRAST, brightest * RELATIVE_CONTRAST);
    oColor = vec4(isFlat ? middle : smoothed, 1.0);
}
