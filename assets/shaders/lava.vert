#include "mesh.glsl"
#include "surface.glsl"

out vec4 vWorldAndFog;

void main()
{
    vec3 world = Placement() * vec4(aPosition, 1.0);
    vWorldAndFog = vec4(world, FogAt(world));
    gl_Position = uViewProjection * vec4(world, 1.0);
}
