in vec4 vColor;
out vec4 oColor;

#ifdef TEXTURED
uniform sampler2D uTexture;
in vec2 vUv;

void main() { oColor = vColor * texture(uTexture, vUv); }
#else
void main() { oColor = vColor; }
#endif
