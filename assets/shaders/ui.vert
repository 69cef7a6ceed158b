// The UI's one shader. SHAPE cuts a rounded, bordered rectangle, IMAGE samples a picture, TEXT a glyph's distance field.
// Only what a variant uses is passed on: software rasterisers pay for every varying.
layout(location = 0) in vec4 aPosition;
layout(location = 1) in vec4 aColor;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec2 aPoint;
layout(location = 4) in vec4 aShape;
layout(location = 5) in vec4 aBorderColor;

out vec4 vColor;
#if defined(IMAGE) || defined(TEXT)
out vec2 vUv;
#endif
#if defined(SHAPE) || defined(TEXT)
flat out vec4 vShape;
#endif
#ifdef SHAPE
out vec2 vPoint;
flat out vec4 vBorderColor;
#endif

void main()
{
    gl_Position = aPosition;
    vColor = aColor;
#if defined(IMAGE) || defined(TEXT)
    vUv = aUv;
#endif
#if defined(SHAPE) || defined(TEXT)
    vShape = aShape;
#endif
#ifdef SHAPE
    vPoint = aPoint;
    vBorderColor = aBorderColor;
#endif
}
