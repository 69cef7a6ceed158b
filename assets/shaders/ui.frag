in vec4 vColor;
#if defined(IMAGE) || defined(TEXT)
in vec2 vUv;
uniform sampler2D uTexture;
#endif
#if defined(SHAPE) || defined(TEXT)
// A shape: half size, corner radius and border width, in widths of its soft edge. A glyph: edge value and steepness.
flat in vec4 vShape;
#endif
#ifdef SHAPE
in vec2 vPoint;
flat in vec4 vBorderColor;
#endif

out vec4 oColor;

void main()
{
    vec4 color = vColor;
#ifdef IMAGE
    color *= texture(uTexture, vUv);
#endif
#ifdef TEXT
    color *= clamp((texture(uTexture, vUv).r - vShape.x) * vShape.y + 0.5, 0.0, 1.0);
#endif
#ifdef SHAPE
    vec2 corner = abs(vPoint) - vShape.xy + vShape.z;
    float outside = length(max(corner, 0.0)) + min(max(corner.x, corner.y), 0.0) - vShape.z;
    vec4 border = vBorderColor * clamp(outside + vShape.w + 0.5, 0.0, 1.0);
    float cover = clamp(0.5 - outside, 0.0, 1.0);
    color = (border + color * (1.0 - border.a)) * (cover * cover * (3.0 - 2.0 * cover));
#endif
    oColor = color;
}
