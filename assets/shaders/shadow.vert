#include "mesh.glsl"

void main() { gl_Position = uViewProjection * vec4(Placement() * vec4(aPosition, 1.0), 1.0); }
